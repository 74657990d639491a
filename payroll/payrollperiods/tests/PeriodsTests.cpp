// The liquidation periods: the grouped list and where its cursor stands, the one "Estado"
// button closing or reopening the focused period row by row, the rights, and the editor's
// dependent fields, check and save.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kCols{"PeriodoId:I", "NombrePer", "Frecuencia:I", "FechaIni:D", "FechaFin:D", "DiasLaboral:I",
                        "HorasLab:F", "Estado:S2"};

QVariantList row(int id, const char* name, int frecuencia, QDate ini, QDate fin, const char* estado)
{
    return {id, name, frecuencia, QDateTime(ini, QTime(0, 0)), QDateTime(fin, QTime(0, 0)), frecuencia == 3 ? 15 : 30, 240.0,
            estado};
}

// In the server's order; the list shows the fortnights first, each frequency by start.
const QList<QVariantList> kPeriodos{
    row(14, "Marzo 2024", 4, QDate(2024, 3, 1), QDate(2024, 3, 31), "AC"),
    row(12, "Enero 2024", 4, QDate(2024, 1, 1), QDate(2024, 1, 31), "CE"),
    row(13, "Febrero 2024", 4, QDate(2024, 2, 1), QDate(2024, 2, 29), "AC"),
    row(22, "2a Quincena Enero 2024", 3, QDate(2024, 1, 16), QDate(2024, 1, 31), "AC"),
    row(21, "1a Quincena Enero 2024", 3, QDate(2024, 1, 1), QDate(2024, 1, 15), "CE"),
};

class PayrollPeriods : public moduletest::ModuleFixture {
protected:
    PayrollPeriods() : ModuleFixture(QStringLiteral("PAYROLLPERIODS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        reply("TNomina.getPeriodos", Reply().table("result", kCols, kPeriodos));
        reply("TNomina.getPeriodo", Reply().table("result", kCols, {kPeriodos.at(1)}));
    }
    CatalogListForm* list()
    {
        auto* l = catalog->openList(QStringLiteral("TfrmPayrollPeriodsView"));
        EXPECT_TRUE(l);
        return l;
    }
    static int focusedId(CatalogListForm* l) { return l->tbDatos()->FieldByName("PeriodoId")->AsInteger(); }
    static void focusId(CatalogListForm* l, int id)
    {
        ASSERT_TRUE(l->tbDatos()->Locate("PeriodoId", id));
        ASSERT_TRUE(l->tvDatos->focusRecNo(l->tbDatos()->RecNo()));
        l->updateActions();
    }
    static StateToggleAction* estado(CatalogListForm* l)
    {
        return qobject_cast<StateToggleAction*>(l->acManager->find(QStringLiteral("acEstado")));
    }
};

TEST_F(PayrollPeriods, TheListGroupsByFrequencyAndStandsOnTheFirstOpenPeriod)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Caption(), QStringLiteral("Periodos de Liquidación"));
    EXPECT_EQ(lastParams("TNomina.getPeriodos"), QStringList());
    // 21 is closed: the earliest open one of the first group.
    EXPECT_EQ(focusedId(l), 22);
    EXPECT_TRUE(l->tvDatos->isFocusedRowDataRow());
    EXPECT_EQ(catalog->column(l->tbDatos(), "PeriodoId"), (QStringList{"21", "22", "12", "13", "14"}));
    EXPECT_FALSE(l->tvDatos->columnByField(QStringLiteral("Frecuencia"))->Visible());
    EXPECT_TRUE(l->tvDatos->isGrouped());

    // Every period closed: the first row.
    QList<QVariantList> cerrados = kPeriodos;
    for (QVariantList& r : cerrados)
        r[7] = "CE";
    reply("TNomina.getPeriodos", Reply().table("result", kCols, cerrados));
    StringList none;
    l->doUpdateForm(none);
    EXPECT_EQ(focusedId(l), 21);
}

TEST_F(PayrollPeriods, TheStateButtonFollowsTheFocusedRow)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    StateToggleAction* st = estado(l);
    ASSERT_TRUE(st);
    struct Case {
        int id;
        const char* caption;
        Qt::Key key;
    };
    for (const Case& c : {Case{21, "Abrir Periodo", Qt::Key_F3}, Case{22, "Cerrar Período", Qt::Key_F2},
                          Case{12, "Abrir Periodo", Qt::Key_F3}}) {
        SCOPED_TRACE(c.id);
        focusId(l, c.id);
        EXPECT_EQ(st->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(st->shortcut(), QKeySequence(c.key));
        EXPECT_TRUE(st->isEnabled());
        EXPECT_TRUE(catalog->enabled(*l, "acEditar"));
    }

    // A frequency's group row: no period to edit, delete, close or open.
    l->tvDatos->setCurrentIndex(l->tvDatos->model()->index(0, 0));
    l->updateActions();
    ASSERT_TRUE(l->tvDatos->isFocusedRowGroupRow());
    EXPECT_FALSE(catalog->enabled(*l, "acEditar"));
    EXPECT_FALSE(catalog->enabled(*l, "acEliminar"));
    EXPECT_FALSE(st->isEnabled());

    // An empty list: "Cerrar Período", off.
    reply("TNomina.getPeriodos", Reply().table("result", kCols, {}));
    StringList none;
    l->doUpdateForm(none);
    EXPECT_EQ(st->text(), QStringLiteral("Cerrar Período"));
    EXPECT_FALSE(st->isEnabled());
    EXPECT_FALSE(catalog->enabled(*l, "acEditar"));
}

TEST_F(PayrollPeriods, ClosingAndReopeningReplaceTheRowAfterYesOnly)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    struct Case {
        int id;
        TModalResult answer;
        bool fails;
        const char* method;
        const char* question;
        const char* estadoAfter;
    };
    const Case cases[] = {
        {22, mrNo, false, "CerrarPeriodoNominaAnt",
         "Este proceso cierra el periodo de Nómina 22.\rConfirma cerrar el periodo 22?", "AC"},
        {22, mrYes, true, "CerrarPeriodoNominaAnt",
         "Este proceso cierra el periodo de Nómina 22.\rConfirma cerrar el periodo 22?", "AC"},
        {22, mrYes, false, "CerrarPeriodoNominaAnt",
         "Este proceso cierra el periodo de Nómina 22.\rConfirma cerrar el periodo 22?", "CE"},
        {12, mrYes, false, "AbrirPeriodoNominaAnt",
         "Este proceso ReAbre el periodo de Nómina 12.\rConfirma Abrir el periodo 12?", "AC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.id) + (c.answer == mrYes ? " yes" : " no"));
        const QString method = QStringLiteral("TNomina.") + QString::fromLatin1(c.method);
        const int before = calls(method).size();
        QVariantList after = kPeriodos.at(c.id == 22 ? 3 : 1);
        after[7] = QString::fromLatin1(c.estadoAfter);
        if (c.fails)
            server.on(method, StandInReply::exception(QStringLiteral("planillas sin contabilizar")));
        else
            reply(method, Reply().table("result", kCols, {after}));
        focusId(l, c.id);
        messages.clear();
        messages.answerDialog(c.answer);
        ASSERT_TRUE(catalog->run(*l, "acEstado"));
        EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.question));
        EXPECT_EQ(calls(method).size(), before + (c.answer == mrYes ? 1 : 0));
        if (c.answer == mrYes)
            EXPECT_EQ(lastParams(method), QStringList{QStringLiteral("PeriodoId=%1").arg(c.id)});
        if (c.fails)
            EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: planillas sin contabilizar"));
        else
            EXPECT_EQ(messages.texts().size(), 1);   // the question only
        ASSERT_TRUE(l->tbDatos()->Locate("PeriodoId", c.id));
        EXPECT_EQ(l->tbDatos()->FieldByName("Estado")->AsString(), QString::fromLatin1(c.estadoAfter));
    }
    // The button followed the closed period; nothing was reloaded.
    focusId(l, 22);
    EXPECT_EQ(estado(l)->text(), QStringLiteral("Abrir Periodo"));
    EXPECT_EQ(calls("TNomina.getPeriodos").size(), 1);
}

// A reopening answered without the period's row leaves the row as the last load showed it,
// not as the reopening before stored it.
TEST_F(PayrollPeriods, AStateChangeAnsweredWithoutTheRowPutsBackNoneOfTheCallBefore)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    QVariantList abierto = kPeriodos.at(1);
    abierto[7] = QStringLiteral("AC");
    reply("TNomina.AbrirPeriodoNominaAnt", Reply().table("result", kCols, {abierto}));
    focusId(l, 12);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(catalog->run(*l, "acEstado"));
    ASSERT_TRUE(l->tbDatos()->Locate("PeriodoId", 12));
    ASSERT_EQ(l->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    StringList none;
    l->doUpdateForm(none);
    focusId(l, 12);
    ASSERT_EQ(l->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));

    reply("TNomina.AbrirPeriodoNominaAnt", Reply().value("Total", 0));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(catalog->run(*l, "acEstado"));
    EXPECT_EQ(calls("TNomina.AbrirPeriodoNominaAnt").size(), 2);
    ASSERT_TRUE(l->tbDatos()->Locate("PeriodoId", 12));
    EXPECT_EQ(l->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
}

TEST_F(PayrollPeriods, WithoutModAPeriodCanOnlyBeViewed)
{
    permisos("RUN=S,MOD=N");
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusId(l, 22);
    EXPECT_FALSE(catalog->enabled(*l, "acNuevo"));
    EXPECT_FALSE(catalog->enabled(*l, "acEliminar"));
    EXPECT_FALSE(estado(l)->isEnabled());
    focusId(l, 21);
    EXPECT_FALSE(estado(l)->isEnabled());
    bool shown = false;
    catalog->onEditor("TfrmPayrollPeriodsEdit", [&](CatalogEditorForm& ed) {
        shown = true;
        EXPECT_FALSE(ed.btAceptar()->isEnabled());
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
    });
    ASSERT_TRUE(catalog->run(*l, "acEditar"));
    EXPECT_TRUE(shown);
}

TEST_F(PayrollPeriods, ANewPeriodFollowsItsFrequencyAndStartDateAndJoinsTheList)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    reply("TNomina.ActualizarPeriodo",
          Reply().table("result", kCols, {row(15, "Abril 2024", 3, QDate(2024, 4, 1), QDate(2024, 4, 15), "AC")}));
    bool shown = false;
    catalog->onEditor("TfrmPayrollPeriodsEdit", [&](CatalogEditorForm& ed) {
        shown = true;
        EXPECT_EQ(ed.Caption(), QStringLiteral("Periodo de Liquidación"));
        EXPECT_EQ(lastParams("TNomina.getPeriodo"), QStringList{"PeriodoId=22"});
        TClientDataSet* rec = ed.tbRegistro();
        ASSERT_EQ(rec->RecordCount(), 1);
        EXPECT_TRUE(rec->FieldByName("PeriodoId")->IsNull());
        EXPECT_EQ(rec->FieldByName("Frecuencia")->AsInteger(), 4);
        EXPECT_EQ(rec->FieldByName("DiasLaboral")->AsInteger(), 30);
        EXPECT_FALSE(ed.control("dbDiasLaboral")->isEnabled());
        EXPECT_TRUE(ed.control("dbFrecuencia")->isEnabled());
        EXPECT_EQ(catalog->items(ed, "dbFrecuencia"), (QStringList{"3=Quincenal", "4=Mensual"}));
        catalog->choose(ed, "dbFrecuencia", "3");
        EXPECT_EQ(rec->FieldByName("DiasLaboral")->AsInteger(), 15);
        catalog->choose(ed, "dbFrecuencia", "4");
        EXPECT_EQ(rec->FieldByName("DiasLaboral")->AsInteger(), 30);

        // Leaving the start date proposes the month's last day, whatever the frequency.
        struct Case {
            QDate start, end;
        };
        for (const Case& c : {Case{QDate(2024, 2, 15), QDate(2024, 2, 29)}, Case{QDate(2024, 1, 31), QDate(2024, 1, 31)},
                              Case{QDate(2023, 2, 15), QDate(2023, 2, 28)}, Case{QDate(2024, 12, 1), QDate(2024, 12, 31)}}) {
            SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
            catalog->type(ed, "dbFechaInicio", QDateTime(c.start, QTime(0, 0)));
            EXPECT_EQ(rec->FieldByName("FechaFin")->AsDateTime().date(), c.end);
        }
        // An empty start date leaves the end as it was.
        catalog->type(ed, "dbFechaInicio", QVariant());
        EXPECT_EQ(rec->FieldByName("FechaFin")->AsDateTime().date(), QDate(2024, 12, 31));

        catalog->type(ed, "dbFechaInicio", QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
        catalog->choose(ed, "dbFrecuencia", "3");
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado el Nombre del periodo"));
        EXPECT_TRUE(calls("TNomina.ActualizarPeriodo").isEmpty());
        catalog->type(ed, "dbNombrePer", "Abril 2024");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*l, "acNuevo"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(params("TfrmPayrollPeriodsEdit"), (QStringList{"Operacion=0", "PeriodoId=22"}));
    EXPECT_EQ(lastParamNames("TNomina.ActualizarPeriodo"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("TNomina.ActualizarPeriodo").contains("Operacion=0"));
    const QVariantMap saved = savedRecord("TNomina.ActualizarPeriodo");
    EXPECT_FALSE(saved.value("PeriodoId").isValid() && !saved.value("PeriodoId").isNull());
    EXPECT_EQ(saved.value("NombrePer").toString(), QStringLiteral("Abril 2024"));
    EXPECT_EQ(saved.value("Frecuencia").toInt(), 3);
    EXPECT_EQ(saved.value("DiasLaboral").toInt(), 15);
    EXPECT_EQ(results("TfrmPayrollPeriodsEdit").filter("Operacion="), QStringList{"Operacion=0"});
    EXPECT_TRUE(l->tbDatos()->Locate("PeriodoId", 15));
    EXPECT_EQ(l->tbDatos()->RecordCount(), 6);
    EXPECT_EQ(calls("TNomina.getPeriodos").size(), 1);
}

TEST_F(PayrollPeriods, AStoredPeriodKeepsItsFrequencyAndADeleteShowsItReadOnly)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusId(l, 12);
    catalog->onEditor("TfrmPayrollPeriodsEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombrePer")->AsString(), QStringLiteral("Enero 2024"));
        EXPECT_FALSE(ed.control("dbFrecuencia")->isEnabled());
        EXPECT_TRUE(ed.tsCaptura()->isEnabled());
    });
    ASSERT_TRUE(catalog->run(*l, "acEditar"));
    EXPECT_EQ(params("TfrmPayrollPeriodsEdit"), (QStringList{"Operacion=1", "PeriodoId=12"}));

    reply("TNomina.ActualizarPeriodo", Reply().table("result", kCols, {kPeriodos.at(1)}));
    catalog->onEditor("TfrmPayrollPeriodsEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Periodo de Liquidación?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    focusId(l, 12);
    ASSERT_TRUE(catalog->run(*l, "acEliminar"));
    EXPECT_TRUE(lastParams("TNomina.ActualizarPeriodo").contains("Operacion=2"));
    EXPECT_FALSE(l->tbDatos()->Locate("PeriodoId", 12));
    EXPECT_EQ(l->tbDatos()->RecordCount(), 4);
}

} // namespace
