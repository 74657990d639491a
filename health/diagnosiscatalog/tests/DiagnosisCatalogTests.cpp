// The diagnosis catalogue: the list and its criteria, the search dialog, suspending and
// reactivating a diagnosis, the rights, and the editor's defaults and required values.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kCols{"Diagnostico:S10", "NombreDiag:M", "SexoMF:S1", "TipoNotId:I", "Alcance:S1",
                        "TipoEdad:S1",     "EdadIni:F",    "EdadFin:F", "Estado:S2"};

QVariantList fila(const QString& codigo, const QString& nombre, const QString& estado = "AC")
{
    return {codigo, nombre, "A", 0, "M", "A", 0.0, 120.0, estado};
}

class DiagnosisCatalogTest : public moduletest::ModuleFixture {
protected:
    DiagnosisCatalogTest() : ModuleFixture("DIAGNOSISCATALOG.BPL") {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        reply("THospital.getDiagnosticos",
              Reply().table("result", kCols, {fila("A000", "COLERA"), fila("Z000", "EXAMEN GENERAL", "SU")}));
        reply("THospital.getDiagnosticoEdit", Reply().table("result", kCols, {fila("A000", "COLERA")}));
        reply("THospital.ActualizarDiagnostico", Reply().table("result", kCols, {fila("A000", "COLERA")}));
    }

    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open("TfrmDiagnosisCatalogView")); }

    QList<QVariantMap> criteria(int call) const
    {
        const QList<StandInRequest> all = calls("THospital.getDiagnosticos");
        return call < all.size() ? fd::tableRows(all[call].param("Params")) : QList<QVariantMap>();
    }

    // Runs Buscar with the dialog filled so, accepted. The dialog is made the first
    // time; later it is the kept one shown again.
    void buscar(CatalogListForm* list, const QString& codigo, const QString& nombre, bool first)
    {
        const auto fill = [&](TfrmBase& f) {
            auto* cod = fd::find<QLineEdit>(&f, "edDiagnostico");
            auto* nom = fd::find<QLineEdit>(&f, "edNombreDiag");
            cod->clear();
            nom->clear();
            if (!codigo.isEmpty())
                fd::typeText(cod, codigo);
            if (!nombre.isEmpty())
                fd::typeText(nom, nombre);
            fd::clickButton(&f, "btAceptar");
        };
        if (first)
            onModal("TfrmDiagnosisCatalogFind", fill);
        else
            fd::whenModal([&](QWidget* modal) {
                ASSERT_TRUE(modal);
                auto* dialog = modal->findChild<TfrmBase*>();
                ASSERT_TRUE(dialog);
                fill(*dialog);
            });
        ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    }
};

TEST_F(DiagnosisCatalogTest, TheFirstLoadSendsTheEmptyCriteriaTable)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Diagnósticos (CIE 10)"));
    ASSERT_EQ(calls("THospital.getDiagnosticos").size(), 1);
    EXPECT_EQ(calls("THospital.getDiagnosticos").first().paramNames(), QStringList{"Params"});
    EXPECT_EQ(calls("THospital.getDiagnosticos").first().param("Params"),
              QStringLiteral(R"({"table":[["Diagnostico",1,20],["NombreDiag",1,20]],"data":[]})"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    EXPECT_FALSE(list->tvDatos->columnByField("Diagnostico")->Options.Filtering);
    EXPECT_FALSE(list->tvDatos->columnByField("NombreDiag")->Options.Filtering);
    EXPECT_TRUE(list->tvDatos->columnByField("SexoMF")->Options.Filtering);
    // The columns fill the grid; a wider window widens the name alone.
    GridView* grid = list->tvDatos;
    fd::processEvents();
    ASSERT_GT(grid->viewport()->width(), 0);
    EXPECT_EQ(shownColumnsWidth(grid), grid->viewport()->width());
    const int codigo = grid->columnByField("Diagnostico")->Width();
    const int sexo = grid->columnByField("SexoMF")->Width();
    const int viewport = grid->viewport()->width();
    grid->window()->resize(grid->window()->width() + 200, grid->window()->height());
    fd::processEvents();
    ASSERT_GT(grid->viewport()->width(), viewport);
    EXPECT_EQ(shownColumnsWidth(grid), grid->viewport()->width());
    EXPECT_EQ(grid->columnByField("Diagnostico")->Width(), codigo);
    EXPECT_EQ(grid->columnByField("SexoMF")->Width(), sexo);
    EXPECT_GE(codigo, 90);
    EXPECT_GE(sexo, 120);
    // A suspended diagnosis is painted with the session's style for suspended rows.
    EXPECT_EQ(list->spec().style(*list, GridRecord(list->tvDatos, 1), nullptr), dm->getStyle("StateSU"));
    EXPECT_EQ(list->spec().style(*list, GridRecord(list->tvDatos, 0), nullptr), nullptr);
}

TEST_F(DiagnosisCatalogTest, ASearchLoadsItsCriteriaAndTheCountNeverReachesTheServer)
{
    struct Case {
        const char* codigo;
        const char* nombre;
        QVariant codigoSent;   // null: nothing typed
        QVariant nombreSent;
    };
    const QList<Case> cases{
        {"", "", QVariant(), QVariant()},
        {"a00", "", QStringLiteral("A00"), QVariant()},
        {"", "colera", QVariant(), QStringLiteral("COLERA")},
    };
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    int call = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.nombre);
        buscar(list, c.codigo, c.nombre, call == 1);
        ASSERT_EQ(calls("THospital.getDiagnosticos").size(), call + 1);
        const QList<QVariantMap> rows = criteria(call);
        ASSERT_EQ(rows.size(), 1);
        for (const auto& [field, sent] : {std::pair{"Diagnostico", c.codigoSent}, std::pair{"NombreDiag", c.nombreSent}}) {
            EXPECT_EQ(rows.first().value(field).isNull(), sent.isNull()) << field;
            EXPECT_EQ(rows.first().value(field).toString(), sent.toString()) << field;
        }
        EXPECT_EQ(rows.first().keys(), (QStringList{"Diagnostico", "NombreDiag"}));
        EXPECT_FALSE(calls("THospital.getDiagnosticos").last().param("Params").contains("REGISTROS", Qt::CaseInsensitive));
        ++call;
    }
}

TEST_F(DiagnosisCatalogTest, TheSearchDialogIsKeptWithItsCriteriaAndCancelChangesNothing)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    TfrmBase* first = nullptr;
    onModal("TfrmDiagnosisCatalogFind", [&](TfrmBase& f) {
        first = &f;
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Diagnósticos"));
        EXPECT_EQ(fd::find<QLineEdit>(&f, "edDiagnostico")->maxLength(), 20);
        EXPECT_EQ(fd::find<QLineEdit>(&f, "edNombreDiag")->maxLength(), 20);
        EXPECT_EQ(f.focusWidget(), fd::find<QWidget>(&f, "edNombreDiag"));
        fd::typeText(fd::find<QLineEdit>(&f, "edNombreDiag"), "fiebre");
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(f.Results().values("DIAGNOSTICO"), QString());
        EXPECT_EQ(f.Results().values("NOMBREDIAG"), QStringLiteral("FIEBRE"));
        EXPECT_EQ(f.Results().values("REGISTROS"), QStringLiteral("0"));
    });
    ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    ASSERT_EQ(calls("THospital.getDiagnosticos").size(), 2);

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        TfrmBase& f = *modal->findChild<TfrmBase*>();
        EXPECT_EQ(&f, first);
        EXPECT_EQ(fd::find<QLineEdit>(&f, "edNombreDiag")->text(), QStringLiteral("FIEBRE"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    EXPECT_EQ(calls("THospital.getDiagnosticos").size(), 2);
}

TEST_F(DiagnosisCatalogTest, BloquearSendsTheRecordWithTheOtherStateAndReplacesTheRow)
{
    struct Case {
        const char* before;
        const char* sent;
        const char* caption;   // the action on a row in that state
        const char* image;
    };
    const QList<Case> cases{{"AC", "SU", "Bloquear", "Lock"}, {"SU", "AC", "DesBloquear", "unLock"}, {"XX", "AC", "Bloquear", "Lock"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const qsizetype before = calls("THospital.ActualizarDiagnostico").size();
        reply("THospital.getDiagnosticos", Reply().table("result", kCols, {fila("A000", "COLERA", c.before)}));
        reply("THospital.getDiagnosticoEdit", Reply().table("result", kCols, {fila("A000", "COLERA", c.before)}));
        reply("THospital.ActualizarDiagnostico", Reply().table("result", kCols, {fila("A000", "COLERA VIBRIO", c.sent)}));
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        Action* bloquear = action(list, "acBloquear");
        EXPECT_EQ(bloquear->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(bloquear->property("imageName").toString(), QString::fromUtf8(c.image));
        ASSERT_TRUE(run(list, "acBloquear"));
        EXPECT_EQ(lastParams("THospital.getDiagnosticoEdit"), QStringList{"Diagnostico=A000"});
        ASSERT_EQ(calls("THospital.ActualizarDiagnostico").size(), before + 1);
        EXPECT_EQ(calls("THospital.ActualizarDiagnostico").last().paramNames(), (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(calls("THospital.ActualizarDiagnostico").last().param("Operacion"), QStringLiteral("1"));
        EXPECT_EQ(savedRecord("THospital.ActualizarDiagnostico").value("Estado").toString(), QString::fromUtf8(c.sent));
        EXPECT_EQ(list->str("tbDatos", "Estado"), QString::fromUtf8(c.sent));
        EXPECT_EQ(list->str("tbDatos", "NombreDiag"), QStringLiteral("COLERA VIBRIO"));
        list->Free();
    }
}

// Suspending another diagnosis after one: a read answered without the record saves
// nothing (never the record read before), and a save answered without the row leaves the
// list as it was, the row focused with it.
TEST_F(DiagnosisCatalogTest, BloquearAnsweredWithoutTheRecordTouchesNoOtherDiagnosis)
{
    reply("THospital.ActualizarDiagnostico", Reply().table("result", kCols, {fila("A000", "COLERA", "SU")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(run(list, "acBloquear"));
    ASSERT_EQ(list->str("tbDatos", "Estado"), QStringLiteral("SU"));
    struct Case {
        const char* name;
        QByteArray edit;
        qsizetype saves;   // saves sent by the run
    };
    const QList<Case> cases{{"read without the record", Reply().value("Total", 0), 0},
                            {"save without the row", Reply().table("result", kCols, {fila("Z000", "EXAMEN GENERAL", "SU")}), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->tbDatos()->Locate("Diagnostico", QVariantList{QStringLiteral("Z000")});
        ASSERT_EQ(list->str("tbDatos", "Diagnostico"), QStringLiteral("Z000"));
        reply("THospital.getDiagnosticoEdit", c.edit);
        reply("THospital.ActualizarDiagnostico", Reply().value("Total", 0));
        const qsizetype before = calls("THospital.ActualizarDiagnostico").size();
        run(list, "acBloquear");
        EXPECT_EQ(calls("THospital.ActualizarDiagnostico").size(), before + c.saves);
        if (c.saves)
            EXPECT_EQ(savedRecord("THospital.ActualizarDiagnostico").value("Diagnostico").toString(), QStringLiteral("Z000"));
        EXPECT_EQ(list->str("tbDatos", "Diagnostico"), QStringLiteral("Z000"));
        EXPECT_EQ(list->str("tbDatos", "Estado"), QStringLiteral("SU"));
        ASSERT_TRUE(list->tbDatos()->Locate("Diagnostico", QVariantList{QStringLiteral("A000")}));
        EXPECT_EQ(list->str("tbDatos", "Estado"), QStringLiteral("SU"));
        EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    }
}

TEST_F(DiagnosisCatalogTest, WithoutTheRightOnlySearchAndExportStay)
{
    permisos("RUN=S");
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(programsAsked(), QStringList{"DIAGNOSISCATALOG.BPL"});
    for (const char* name : {"acBuscar", "acExcel"})
        EXPECT_TRUE(action(list, name)->isEnabled()) << name;
    for (const char* name : {"acNuevo", "acEditar", "acEliminar", "acBloquear"})
        EXPECT_FALSE(action(list, name)->isEnabled()) << name;
}

TEST_F(DiagnosisCatalogTest, ANewDiagnosisStartsForBothSexesInYearsAndNeedsCodeNameAndSex)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    bool ran = false;
    catalog->onEditor("TfrmDiagnosisCatalogEdit", [&](CatalogEditorForm& ed) {
        ran = true;
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(rec->RecordCount(), 1);
        EXPECT_EQ(rec->FieldByName("SexoMF")->AsString(), QStringLiteral("A"));
        EXPECT_EQ(rec->FieldByName("TipoEdad")->AsString(), QStringLiteral("A"));
        EXPECT_TRUE(rec->FieldByName("Diagnostico")->IsNull());
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado un código para el Diagnóstico"));
        catalog->type(ed, "dbDiagnostico", "b99x");
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado un nombre para el Diagnóstico"));
        catalog->type(ed, "dbNombreDiag", "OTRAS ENFERMEDADES");
        rec->Edit();
        rec->FieldByName("SexoMF")->Clear();
        rec->Post();
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado Sexo"));
        EXPECT_TRUE(calls("THospital.ActualizarDiagnostico").isEmpty());
        catalog->choose(ed, "dbSexoMF", "F");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    ASSERT_TRUE(ran);
    // Nuevo also names the focused diagnosis; the reply only lends its fields.
    EXPECT_EQ(params("TfrmDiagnosisCatalogEdit"), (QStringList{"Operacion=0", "Diagnostico=A000"}));
    EXPECT_EQ(lastParams("THospital.getDiagnosticoEdit"), QStringList{"Diagnostico=A000"});
    const QVariantMap sent = savedRecord("THospital.ActualizarDiagnostico");
    EXPECT_EQ(sent.value("Diagnostico").toString(), QStringLiteral("B99X"));
    EXPECT_EQ(sent.value("SexoMF").toString(), QStringLiteral("F"));
    EXPECT_EQ(calls("THospital.ActualizarDiagnostico").last().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

TEST_F(DiagnosisCatalogTest, EditingKeepsTheCodeAndSavesEvenUnchanged)
{
    reply("THospital.ActualizarDiagnostico", Reply().table("result", kCols, {fila("A000", "COLERA CLASICO")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    catalog->onEditor("TfrmDiagnosisCatalogEdit", [&](CatalogEditorForm& ed) {
        EXPECT_FALSE(ed.control("dbDiagnostico")->isEnabled());
        EXPECT_TRUE(ed.control("dbNombreDiag")->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(calls("THospital.ActualizarDiagnostico").last().param("Operacion"), QStringLiteral("1"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    EXPECT_EQ(list->str("tbDatos", "NombreDiag"), QStringLiteral("COLERA CLASICO"));
    EXPECT_EQ(results("TfrmDiagnosisCatalogEdit").value(1), QStringLiteral("Operacion=1"));

    catalog->onEditor("TfrmDiagnosisCatalogEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Diagnóstico?"));
        EXPECT_FALSE(ed.control("dbNombreDiag")->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(calls("THospital.ActualizarDiagnostico").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
}

} // namespace
