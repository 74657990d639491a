// The checkbooks of a bank account and the DIAN and NIIF catalogues: their lists, the
// editors they open and what the editors save.
#include "accounting/chartofaccounts/tests/ChartFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPushButton>

namespace coatest {
namespace {

QDateTime dia(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

const QStringList kChequeraCols{"ChequeraId:I", "CuentaId:S20", "NombreCheq:S20", "Descripcion", "FechaCheq:D",
                                "ChequeIni:I",  "ChequeFin:I",  "ChequeNro:I",    "Estado:S2"};

QByteArray chequeras()
{
    return Reply()
        .table("result", kChequeraCols,
               {{2, "111005.01", "B-200", "SEGUNDA", dia(2026, 3, 1), 201, 300, 215, "AC"},
                {1, "111005.01", "A-100", "PRIMERA", dia(2025, 1, 2), 101, 200, 200, "CE"}})
        .table("Cuenta", {"CuentaId:S20", "NombreCuenta"}, {{"111005.01", "BANCO DE BOGOTA"}});
}

class CatalogueTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        reply(QStringLiteral("TContable.getChequerasCuenta"), chequeras());
        reply(QStringLiteral("TContable.getChequeraCuenta"),
              Reply().table("result", kChequeraCols, {{1, "111005.01", "A-100", "PRIMERA", dia(2025, 1, 2), 101, 200, 200, "CE"}}));
    }
    CatalogListForm* checkbooks() { return catalog->openList(QStringLiteral("TfrmChartOfAccountsCheq"), {"CuentaId=111005.01"}); }
};

TEST_F(CatalogueTest, TheCheckbooksOfABankAccountAreListedWithTheAccount)
{
    CatalogListForm* list = checkbooks();
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->Caption(), QStringLiteral("Chequeras"));
    EXPECT_EQ(list->tbMenu->windowTitle(), QStringLiteral("Chequera"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getChequerasCuenta")), QStringList{"CuentaId=111005.01"});
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("ChequeraId")), (QStringList{"1", "2"}));
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("111005.01 - BANCO DE BOGOTA"));
    GridView* tv = list->tvDatos;
    focusCell(tv, 0);
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("Estado"))), QStringLiteral("Cerrada"));
    focusCell(tv, 1);
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("Estado"))), QStringLiteral("Abierta"));
}

TEST_F(CatalogueTest, ANewCheckbookCarriesItsAccountAndIsCheckedInOrder)
{
    reply(QStringLiteral("TContable.getChequerasCuenta"),
          Reply().table("result", kChequeraCols, {}).table("Cuenta", {"CuentaId:S20", "NombreCuenta"}, {{"111005.01", "BANCO"}}));
    reply(QStringLiteral("TContable.getChequeraCuenta"), Reply().table("result", kChequeraCols, {}));
    reply(QStringLiteral("TContable.ActualizarChequera"),
          Reply().table("result", kChequeraCols, {{3, "111005.01", "C-300", "", dia(2026, 6, 1), 301, 400, 301, "AC"}}));
    CatalogListForm* list = checkbooks();
    EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acEditar")));
    QStringList refused;
    catalog->onEditor(QStringLiteral("TfrmChartOfAccountsCheE"), [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Chequera"));
        EXPECT_EQ(ed.tbRegistro()->FieldByName(QStringLiteral("CuentaId"))->AsString(), QStringLiteral("111005.01"));
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbNombreCheq"), QStringLiteral("c-300"));
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbFechaCheq"), dia(2026, 6, 1));
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbChequeIni"), 301);
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbChequeFin"), 400);
        refused << catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbChequeNro"), 301);
        refused << catalog->accept(ed);
    });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmChartOfAccountsCheE")), (QStringList{"CuentaId=111005.01", "ChequeraId=0", "Operacion=0"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getChequeraCuenta")), (QStringList{"CuentaId=111005.01", "ChequeraId=0"}));
    EXPECT_EQ(refused.join("|").toStdString(), (QStringList{"No se ha especificado el nombre de la chequera",
                                    "No se ha especificado la fecha de vigencia de la chequera",
                                    "No se ha especificado un cheque Inicial", "No se ha especificado un cheque Final",
                                    "No se ha especificado el cheque Actual", ""}).join("|").toStdString());
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarChequera"));
    EXPECT_EQ(saved.value("CuentaId").toString(), QStringLiteral("111005.01"));
    EXPECT_EQ(saved.value("NombreCheq").toString(), QStringLiteral("C-300"));
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.ActualizarChequera")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("ChequeraId")), QStringList{"3"});
}

TEST_F(CatalogueTest, DeletingACheckbookConfirmsItAndTheListDropsIt)
{
    reply(QStringLiteral("TContable.ActualizarChequera"),
          Reply().table("result", kChequeraCols, {{1, "111005.01", "A-100", "PRIMERA", dia(2025, 1, 2), 101, 200, 200, "CE"}}));
    CatalogListForm* list = checkbooks();
    focusCell(list->tvDatos, 0);
    catalog->onEditor(QStringLiteral("TfrmChartOfAccountsCheE"), [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Chequera?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEliminar")));
    EXPECT_EQ(params(QStringLiteral("TfrmChartOfAccountsCheE")), (QStringList{"CuentaId=111005.01", "ChequeraId=1", "Operacion=2"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarChequera")).last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("ChequeraId")), QStringList{"2"});
}

TEST_F(CatalogueTest, WithoutTheCheckbookRightTheyAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    CatalogListForm* list = checkbooks();
    focusCell(list->tvDatos, 0);
    EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acNuevo")));
    EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acEliminar")));
    EXPECT_TRUE(catalog->enabled(*list, QStringLiteral("acEditar")));
    bool seen = false;
    catalog->onEditor(QStringLiteral("TfrmChartOfAccountsCheE"), [&](CatalogEditorForm& ed) {
        seen = true;
        EXPECT_FALSE(ed.btAceptar()->isEnabled());
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
    });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarChequera")).isEmpty());
}

// The DIAN concepts and the NIIF groups: the same family, told apart by this table.
struct Family {
    const char* list;
    const char* editor;
    const char* listMethod;
    const char* readMethod;
    const char* saveMethod;
    const char* keyLine;    // the editor's key line for the focused row
    const char* readLine;   // what the read sends
    const char* deleteCaption;
    const char* codeBox;
    const char* nameBox;
    const char* resultName;
    QStringList columns;
    QList<QVariantList> rows;
};

const Family kFamilies[] = {
    {"TChartOfAccountsConDView", "TChartOfAccountsConDEdit", "TContable.getConceptosDIAN", "TContable.getConceptoDIAN",
     "TContable.ActualizarConceptoDIAN", "ConcDIANId=5001", "ConcDIANId=5001", "Eliminar Concepto DIAN ?", "dbConcDIANId",
     "dbNombreDIAN", "ConcDIAN", {"ConcDIANId:S5", "NombreDIAN"}, {{"5002", "HONORARIOS"}, {"5001", "SALARIOS"}}},
    {"TChartOfAccountsGrpNView", "TfrmChartOfAccountsGrpNEdit", "TContable.getGruposNIF", "TContable.getGrupoNIIF",
     "TContable.ActualizarGrupoNIF", "GrupoNIFId=3", "GrupoNIFId=3", "Eliminar Conceptos NIIF ?", "dbCodigoGrp", "dbNombreGrp",
     "Grupo", {"GrupoNIFId:I", "CodigoGrp:S5", "NombreGrp"}, {{4, "G02", "INVERSIONES"}, {3, "G01", "EFECTIVO"}}},
};

TEST_F(CatalogueTest, TheDianAndNiifCataloguesListEditAndDelete)
{
    for (const Family& fam : kFamilies) {
        SCOPED_TRACE(fam.list);
        reply(QLatin1String(fam.listMethod), Reply().table("result", fam.columns, fam.rows));
        reply(QLatin1String(fam.readMethod), Reply().table("result", fam.columns, {fam.rows.last()}));
        reply(QLatin1String(fam.saveMethod), Reply().table("result", fam.columns, {fam.rows.last()}));
        CatalogListForm* list = catalog->openList(QLatin1String(fam.list));
        ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
        // Sorted by the code shown.
        EXPECT_EQ(list->tbDatos()->RecNo(), 1);
        focusCell(list->tvDatos, 0);
        // Modify: the code is kept.
        catalog->onEditor(QLatin1String(fam.editor), [&](CatalogEditorForm& ed) {
            EXPECT_FALSE(ed.control(QLatin1String(fam.codeBox))->isEnabled());
            EXPECT_EQ(catalog->accept(ed), QString());
        });
        ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
        EXPECT_EQ(params(QLatin1String(fam.editor)), (QStringList{"Operacion=1", QLatin1String(fam.keyLine)}));
        EXPECT_EQ(lastParams(QLatin1String(fam.readMethod)), QStringList{QLatin1String(fam.readLine)});
        // Delete: the caption asks, "Aceptar" confirms, the row goes.
        catalog->onEditor(QLatin1String(fam.editor), [&](CatalogEditorForm& ed) {
            EXPECT_EQ(ed.Caption(), QString::fromUtf8(fam.deleteCaption));
            EXPECT_FALSE(ed.tsCaptura()->isEnabled());
            EXPECT_EQ(catalog->accept(ed), QString());
        });
        ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEliminar")));
        EXPECT_EQ(lastParams(QLatin1String(fam.saveMethod)).last(), QStringLiteral("Operacion=2"));
        EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
        catalog->close(list);
    }
}

TEST_F(CatalogueTest, AnEmptyCatalogueOnlyAddsAndItsEditorNeedsCodeAndName)
{
    const struct {
        const Family& fam;
        const char* noCode;
        const char* noName;
    } cases[] = {{kFamilies[0], "No se ha especificado el código del concepto DIAN", "No se ha especificado el nombre del concepto DIAN"},
                 {kFamilies[1], "No se ha especificado el Codigo", "No se ha especificado Nombre del Grupo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fam.list);
        reply(QLatin1String(c.fam.listMethod), Reply().table("result", c.fam.columns, {}));
        reply(QLatin1String(c.fam.readMethod), Reply().table("result", c.fam.columns, {}));
        reply(QLatin1String(c.fam.saveMethod), Reply().table("result", c.fam.columns, {c.fam.rows.first()}));
        CatalogListForm* list = catalog->openList(QLatin1String(c.fam.list));
        EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acEditar")));
        EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acEliminar")));
        QStringList refused;
        catalog->onEditor(QLatin1String(c.fam.editor), [&](CatalogEditorForm& ed) {
            refused << catalog->accept(ed);
            catalog->type(ed, QLatin1String(c.fam.codeBox), QStringLiteral("x1"));
            refused << catalog->accept(ed);
            catalog->type(ed, QLatin1String(c.fam.nameBox), QStringLiteral("NUEVO"));
            refused << catalog->accept(ed);
        });
        ASSERT_TRUE(catalog->run(*list, QStringLiteral("acNuevo")));
        EXPECT_EQ(params(QLatin1String(c.fam.editor)).last(), QString::fromLatin1(c.fam.keyLine).section('=', 0, 0) + "=0");
        EXPECT_EQ(refused, (QStringList{QString::fromUtf8(c.noCode), QString::fromUtf8(c.noName), QString()}));
        const QVariantMap saved = savedRecord(QLatin1String(c.fam.saveMethod));
        EXPECT_EQ(saved.value(QString::fromLatin1(c.fam.codeBox).mid(2)).toString(), QStringLiteral("X1"));
        EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
        catalog->close(list);
    }
}

} // namespace
} // namespace coatest
