// The electronic-payroll periods: the list in year and month order with its enabling
// rules and rights by server version, the period editor's proposed names, checks and
// save, and the documents of a period opened in the list's tab, whose deletions come
// back over the period's row.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kCols{"PerAno:I", "PerMes:I", "NombrePer:S60", "Empleados:I", "Ajustes:I", "Estado:S2"};

// In the server's order; the list shows them by year and month.
const QList<QVariantList> kPeriodos{
    {2024, 2, "NÓMINA FEBRERO DE 2024", 12, 0, "AC"},
    {2023, 12, "NÓMINA DICIEMBRE DE 2023", 11, 2, "CE"},
    {2024, 1, "NÓMINA ENERO DE 2024", 12, 1, "CE"},
};

class ElectronicPeriods : public moduletest::ModuleFixture {
protected:
    ElectronicPeriods() : ModuleFixture(QStringLiteral("CONTRIBUTIONSHEET.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,ELT=S"));
        reply("TNomina.getNominaElectrica", Reply().table("result", kCols, kPeriodos));
        reply("TNomina.getPeriodoNomElectrica", Reply().table("result", kCols, {kPeriodos.at(2)}));
    }
    CatalogListForm* list()
    {
        auto* l = catalog->openList(QStringLiteral("TfrmContributionSheetNomV"));
        EXPECT_TRUE(l) << messages.texts().join('\n').toStdString();
        return l;
    }
    static void focusPeriod(CatalogListForm* l, int ano, int mes)
    {
        ASSERT_TRUE(l->tbDatos()->Locate("PerAno;PerMes", QVariantList{ano, mes}));
        ASSERT_TRUE(l->tvDatos->focusRecNo(l->tbDatos()->RecNo()));
        l->updateActions();
    }
    static void alsoSelect(CatalogListForm* l, int ano, int mes)
    {
        const QModelIndex focused = l->tvDatos->currentIndex();
        ASSERT_TRUE(l->tbDatos()->Locate("PerAno;PerMes", QVariantList{ano, mes}));
        const int row = l->tbDatos()->RecNo() - 1;
        l->tvDatos->selectionModel()->select(l->tvDatos->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        l->tvDatos->selectionModel()->select(focused, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        l->updateActions();
    }
    static QString field(CatalogEditorForm& ed, const char* name)
    {
        return ed.tbRegistro()->FieldByName(QLatin1String(name))->AsString();
    }
    void version(const QString& v)
    {
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), v);
    }

    ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(9, 0))};
    ScopedClock scopedClock{clock};
};

TEST_F(ElectronicPeriods, TheListShowsThePeriodsByYearAndMonth)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Caption(), QStringLiteral("Nómina Electrónica"));
    EXPECT_EQ(lastParams("TNomina.getNominaElectrica"), QStringList());
    EXPECT_EQ(catalog->column(l->tbDatos(), "PerMes"), (QStringList{"12", "1", "2"}));
    QStringList captions;
    for (int i = 0; i < l->tvDatos->ColumnCount(); ++i)
        captions << l->tvDatos->columnAt(i)->Caption();
    EXPECT_EQ(captions, (QStringList{"Año", "Mes", "Nombre Periodo Nómina", "Empleados", "Ajustes", "Estado"}));
    EXPECT_EQ(l->tbMenu->windowTitle(), QStringLiteral("Menú Principal"));
    focusPeriod(l, 2024, 2);
    EXPECT_EQ(l->tvDatos->model()->index(2, 5).data().toString(), QStringLiteral("Pendiente"));
    EXPECT_EQ(l->tvDatos->model()->index(0, 5).data().toString(), QStringLiteral("Presentada"));

    // The document steps belong to the documents form: here they stay off.
    auto* menu = l->findChild<QMenu*>(QStringLiteral("mnNominaE"));
    ASSERT_TRUE(menu);
    QStringList entries;
    for (QAction* a : menu->actions()) {
        entries << a->text();
        EXPECT_TRUE(a->isSeparator() || !a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_EQ(entries, (QStringList{"Firmar y Presentar Nómina", "", "Firmar Nómina", "Presentar Nómina",
                                    "Verificar Estado Nómina", "", "Enviar por Correo Electrónico"}));
}

TEST_F(ElectronicPeriods, OnlyAPendingPeriodCanBeDeletedAndEachActionTakesOnePeriod)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    struct Case {
        int ano, mes;
        bool eliminar;
    };
    for (const Case& c : {Case{2024, 2, true}, Case{2024, 1, false}, Case{2023, 12, false}}) {
        SCOPED_TRACE(c.mes);
        focusPeriod(l, c.ano, c.mes);
        EXPECT_TRUE(catalog->enabled(*l, "acNuevo"));
        EXPECT_TRUE(catalog->enabled(*l, "acEditar"));
        EXPECT_TRUE(catalog->enabled(*l, "acDetalle"));
        EXPECT_EQ(catalog->enabled(*l, "acEliminar"), c.eliminar);
    }
    // Two periods selected: nothing to edit, delete or open.
    focusPeriod(l, 2024, 2);
    alsoSelect(l, 2024, 1);
    ASSERT_EQ(l->tvDatos->selectedRecordCount(), 2);
    for (const char* a : {"acEditar", "acEliminar", "acDetalle"})
        EXPECT_FALSE(catalog->enabled(*l, a)) << a;
    EXPECT_TRUE(catalog->enabled(*l, "acNuevo"));

    // An empty list: only a new period.
    reply("TNomina.getNominaElectrica", Reply().table("result", kCols, {}));
    StringList none;
    l->doUpdateForm(none);
    for (const char* a : {"acEditar", "acEliminar", "acDetalle"})
        EXPECT_FALSE(catalog->enabled(*l, a)) << a;
}

TEST_F(ElectronicPeriods, TheRightAskedFollowsTheServerVersion)
{
    struct Case {
        const char* version;
        const char* program;
    };
    for (const Case& c : {Case{"3.0", "CONTRIBUTIONSHEET.BPL"}, Case{"4.0", "CONTRIBUTIONSHEETELT"},
                          Case{"10.1", "CONTRIBUTIONSHEETELT"}}) {
        SCOPED_TRACE(c.version);
        version(QLatin1String(c.version));
        // Only the option of this generation is granted, on its program only.
        permisos(QStringLiteral("RUN=S"));
        const bool old = QLatin1String(c.version) == QLatin1String("3.0");
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QLatin1String(c.program)}},
                  Reply().value(QStringLiteral("result"), old ? QStringLiteral("RUN=S,ELT=S") : QStringLiteral("RUN=S,MOD=S")));
        CatalogListForm* l = list();
        ASSERT_TRUE(l);
        focusPeriod(l, 2024, 2);
        EXPECT_TRUE(catalog->enabled(*l, "acNuevo"));
        EXPECT_TRUE(catalog->enabled(*l, "acEliminar"));
        catalog->close(l);
    }
}

TEST_F(ElectronicPeriods, WithoutTheRightThePeriodsAreOnlyOpened)
{
    permisos(QStringLiteral("RUN=S,MOD=N,ELT=N"));
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusPeriod(l, 2024, 2);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(catalog->enabled(*l, a)) << a;
    EXPECT_TRUE(catalog->enabled(*l, "acDetalle"));
    EXPECT_TRUE(catalog->enabled(*l, "acExcel"));
    // A double click still opens the documents.
    reply("TNomina.getTercerosNomElectronica", Reply().table("result", {"TerceroId:I", "AjusteId:I", "NumeroNit"}, {}));
    ASSERT_TRUE(l->tvDatos->OnDblClick);
    l->tvDatos->OnDblClick();
    const auto* r = shell->last(QStringLiteral("TfrmContributionSheetNomD"));
    ASSERT_TRUE(r) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(r->params, (QStringList{"PerAno=2024", "PerMes=2"}));
}

TEST_F(ElectronicPeriods, ANewPeriodIsTheCurrentMonthAndTheMonthRenamesIt)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusPeriod(l, 2023, 12);
    reply("TNomina.ActualizarPerdNomElectrica", Reply().table("result", kCols, {{2025, 4, "NÓMINA ABRIL DE 2026", 0, 0, "AC"}}));
    bool shown = false;
    catalog->onEditor("TfrmContributionSheetNomE", [&](CatalogEditorForm& ed) {
        shown = true;
        EXPECT_EQ(ed.Caption(), QStringLiteral("Nómina Electrónica"));
        EXPECT_EQ(ed.tsCaptura()->Caption(), QStringLiteral(" Nómina Eléctrica "));
        EXPECT_EQ(lastParams("TNomina.getPeriodoNomElectrica"), (QStringList{"PerAno=2023", "PerMes=12"}));
        ASSERT_EQ(ed.tbRegistro()->RecordCount(), 1);
        // March 2025 whatever period was focused.
        EXPECT_EQ(field(ed, "PerAno"), QStringLiteral("2025"));
        EXPECT_EQ(field(ed, "PerMes"), QStringLiteral("3"));
        EXPECT_EQ(field(ed, "NombrePer"), QStringLiteral("NÓMINA MARZO DE 2025"));
        EXPECT_TRUE(ed.control("dbPerAno")->isEnabled());
        EXPECT_EQ(catalog->items(ed, "dbPerMes").value(11), QStringLiteral("12=Diciembre"));

        // The month renames the period with the year as typed; the year alone does not.
        catalog->choose(ed, "dbPerMes", "5");
        EXPECT_EQ(field(ed, "NombrePer"), QStringLiteral("NÓMINA MAYO DE 2025"));
        catalog->type(ed, "dbPerAno", 2026);
        EXPECT_EQ(field(ed, "NombrePer"), QStringLiteral("NÓMINA MAYO DE 2025"));
        catalog->choose(ed, "dbPerMes", "4");
        EXPECT_EQ(field(ed, "NombrePer"), QStringLiteral("NÓMINA ABRIL DE 2026"));
        // A typed name is kept in capitals.
        catalog->type(ed, "dbNombrePer", "nómina abril de 2026");
        EXPECT_EQ(field(ed, "NombrePer"), QStringLiteral("NÓMINA ABRIL DE 2026"));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*l, "acNuevo"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(params("TfrmContributionSheetNomE"), (QStringList{"Operacion=0", "PerAno=2023", "PerMes=12"}));
    EXPECT_EQ(lastParamNames("TNomina.ActualizarPerdNomElectrica"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("TNomina.ActualizarPerdNomElectrica").contains("Operacion=0"));
    const QVariantMap saved = savedRecord("TNomina.ActualizarPerdNomElectrica");
    EXPECT_EQ(saved.value("PerAno").toInt(), 2026);
    EXPECT_EQ(saved.value("PerMes").toInt(), 4);
    EXPECT_EQ(saved.value("NombrePer").toString(), QStringLiteral("NÓMINA ABRIL DE 2026"));
    EXPECT_EQ(results("TfrmContributionSheetNomE").filter("Operacion="), QStringList{"Operacion=0"});
    EXPECT_EQ(l->tbDatos()->RecordCount(), 4);
    EXPECT_TRUE(l->tbDatos()->Locate("PerAno;PerMes", QVariantList{2025, 4}));
    EXPECT_EQ(calls("TNomina.getNominaElectrica").size(), 1);
}

TEST_F(ElectronicPeriods, TheEditorChecksInOrderAndKeepsItsInputOnAServerError)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    server.on(QStringLiteral("TNomina.ActualizarPerdNomElectrica"), StandInReply::exception(QStringLiteral("el periodo ya existe")));
    catalog->onEditor("TfrmContributionSheetNomE", [&](CatalogEditorForm& ed) {
        struct Case {
            const char* field;
            QVariant value;
            const char* message;
        };
        const Case cases[] = {
            {"PerMes", QVariant(), "No se ha especificado el mes para el periodo de la nómina electrónica"},
            {"NombrePer", QVariant(), "No se ha especificado Nombre del periodo de nómina electrónica"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.field);
            TClientDataSet* rec = ed.tbRegistro();
            rec->Edit();
            rec->FieldByName(QLatin1String(c.field))->SetValue(c.value);
            rec->Post();
            EXPECT_EQ(catalog->accept(ed), QString::fromUtf8(c.message));
            EXPECT_TRUE(calls("TNomina.ActualizarPerdNomElectrica").isEmpty());
            rec->Edit();
            rec->FieldByName(QLatin1String(c.field))->SetValue(QLatin1String(c.field) == QLatin1String("PerMes") ? QVariant(6)
                                                                                                              : QVariant("JUNIO"));
            rec->Post();
        }
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("Server Error: el periodo ya existe"));
        EXPECT_TRUE(ed.isVisible());
        EXPECT_EQ(field(ed, "NombrePer"), QStringLiteral("JUNIO"));
        EXPECT_EQ(field(ed, "PerMes"), QStringLiteral("6"));
    });
    ASSERT_TRUE(catalog->run(*l, "acNuevo"));
    EXPECT_EQ(calls("TNomina.ActualizarPerdNomElectrica").size(), 1);
    EXPECT_EQ(l->tbDatos()->RecordCount(), 3);
}

TEST_F(ElectronicPeriods, AStoredPeriodKeepsItsMonthAndADeleteRemovesTheRow)
{
    CatalogListForm* l = list();
    ASSERT_TRUE(l);
    focusPeriod(l, 2024, 1);
    reply("TNomina.ActualizarPerdNomElectrica", Reply().table("result", kCols, {{2024, 1, "NÓMINA ENERO 2024 (AJUSTADA)", 12, 1, "CE"}}));
    catalog->onEditor("TfrmContributionSheetNomE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(field(ed, "NombrePer"), QStringLiteral("NÓMINA ENERO DE 2024"));
        EXPECT_FALSE(ed.control("dbPerAno")->isEnabled());
        EXPECT_FALSE(ed.control("dbPerMes")->isEnabled());
        EXPECT_TRUE(ed.control("dbNombrePer")->isEnabled());
        catalog->type(ed, "dbNombrePer", "NÓMINA ENERO 2024 (AJUSTADA)");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*l, "acEditar"));
    EXPECT_EQ(params("TfrmContributionSheetNomE"), (QStringList{"Operacion=1", "PerAno=2024", "PerMes=1"}));
    EXPECT_TRUE(lastParams("TNomina.ActualizarPerdNomElectrica").contains("Operacion=1"));
    ASSERT_TRUE(l->tbDatos()->Locate("PerAno;PerMes", QVariantList{2024, 1}));
    EXPECT_EQ(l->tbDatos()->FieldByName("NombrePer")->AsString(), QStringLiteral("NÓMINA ENERO 2024 (AJUSTADA)"));

    focusPeriod(l, 2024, 2);
    reply("TNomina.getPeriodoNomElectrica", Reply().table("result", kCols, {kPeriodos.at(0)}));
    reply("TNomina.ActualizarPerdNomElectrica", Reply().table("result", kCols, {kPeriodos.at(0)}));
    catalog->onEditor("TfrmContributionSheetNomE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Nómina Electrónica?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*l, "acEliminar"));
    EXPECT_TRUE(lastParams("TNomina.ActualizarPerdNomElectrica").contains("Operacion=2"));
    EXPECT_FALSE(l->tbDatos()->Locate("PerAno;PerMes", QVariantList{2024, 2}));
    EXPECT_EQ(l->tbDatos()->RecordCount(), 2);
    EXPECT_EQ(calls("TNomina.getNominaElectrica").size(), 1);
}

} // namespace
