// The family's bases driven by a member other than the availability certificates: a
// table shaped like the registrations (its own key and type lines, a list with neither
// duplicate, reversal of voiding nor request print, follow-up documents
// under another reply member, no paste of lines, reopening that needs a line, a line
// editor whose read takes the type and whose item is checked against the header's source
// document, its own value field and print label). Whatever the bases took from the
// availability member instead of the table shows here.
#include "budget/common/BudgetDocForm.h"
#include "budget/common/BudgetDocListForm.h"
#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetLineEditor.h"
#include "budget/common/BudgetPrintDialog.h"
#include "budget/common/BudgetRules.h"
#include "budget/common/tests/BudgetSession.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QAction>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const BudgetDocSpec& testSpec()
{
    static const BudgetDocSpec spec = [] {
        BudgetDocSpec s;
        s.library = QStringLiteral("BUDGETTESTDOCS.BPL");
        s.formPrefix = QStringLiteral("TfrmBudgetTestDocs");
        s.keyField = QStringLiteral("ReservaId");
        s.typeParam = QStringLiteral("TipoRsvId");
        s.typeDefault = QStringLiteral("R");
        s.adjustmentType = QStringLiteral("A");
        s.listCaption = QStringLiteral("Registro Presupuestal");
        s.mList = QStringLiteral("getReservas");
        s.mClose = QStringLiteral("AsentarReserva");
        s.mReopen = QStringLiteral("DesAsentarReserva");
        s.mDetail = QStringLiteral("getDetalleReserva");
        s.mLineSave = QStringLiteral("ActualizarRegistroReserva");
        s.mPrint = QStringLiteral("getReservaImpr");
        s.reportDoc = QStringLiteral("BUDGETTESTDOCSDOCM");
        s.printDocCaption = QStringLiteral("Imprimir Registro");
        s.columns = {{.name = "tvDatosReservaId", .field = "ReservaId", .caption = "Número"},
                     {.name = "tvDatosEstado", .field = "Estado", .caption = "Estado Actual"}};
        s.document = {
            .caption = QStringLiteral("Registro Presupuestal"),
            .adjustmentCaption = QStringLiteral("Ajuste Registro"),
            .header = {{.caption = "Registro :", .name = "dbReservaId", .field = "ReservaId"},
                       {.caption = "Definitivas Pago :", .name = "dbValorPag", .field = "ValorPag", .row = 1, .documentOnly = true}},
            .linesCaption = QStringLiteral(" Detalle Registro Presupuestal "),
            .lines = {{.name = "tvDetalleRubroId", .field = "RubroId", .caption = "Rubro"},
                      {.name = "tvDetalleValorREG", .field = "ValorReg", .caption = "Valor Registro", .adjustmentCaption = "Valor Ajuste"},
                      {.name = "tvDetalleValorPAG", .field = "ValorPag", .caption = "Definitivas", .documentOnly = true}},
            .linesExcelName = QStringLiteral("Registro Prespuestal"),
            .followUp = {.caption = QStringLiteral(" Definitivas de Pago "),
                         .side = QStringLiteral("DefsPago"),
                         .columns = {{.name = "tvRegistroDefPagoId", .field = "DefPagoId", .caption = "Definitiva"}},
                         .linkColumn = QStringLiteral("tvRegistroDefPagoId"),
                         .linkField = QStringLiteral("DefPagoId"),
                         .linkLibrary = QStringLiteral("PAYMENTDEFINITIVES.BPL"),
                         .linkForm = QStringLiteral("TfrmPaymentDefinitivesDocm")},
            .reopenNeedsLines = true,
            .importErrorBase = QString(),   // no paste of lines
        };
        s.line = {
            .suffix = QStringLiteral("Movt"),
            .caption = QStringLiteral("Registro"),
            .readMethod = QStringLiteral("getRegistroReserva"),
            .readType = QStringLiteral("R"),
            .sessionBranch = true,
            .itemMethod = QStringLiteral("getRubroEgresoDispon"),
            .sourceParam = QStringLiteral("DisponId"),
            .sourceField = QStringLiteral("DisponId"),
            .itemSides = {{"Disponibilidad", "tbTrabajo"}},
            .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Movimientos"),
            .sourceMissingMessage = QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"),
            .sourceAmounts = {{"Saldo Disponibilidad :", "dbSaldoDsp", "SaldoDsp", "SaldoDSP"}},
            .valueField = QStringLiteral("ValorReg"),
        };
        s.printPage = QStringLiteral(" Registro Presupuestal ");
        s.printItem = QStringLiteral("Imprimir Registro");
        s.printLabels = {{"Beneficiario :", "lbBeneficiario", "NombreTerc"}};
        return s;
    }();
    return spec;
}

ModuleData* makeData(QObject* AOwner)
{
    return new ModuleData(AOwner, BudgetRules::documentTables(QStringLiteral("TipoRsv")));
}

class TfrmBudgetTestDocsView : public BudgetDocListForm {
public:
    explicit TfrmBudgetTestDocsView(QObject* o = nullptr) : BudgetDocListForm(testSpec(), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsView"));
    }
};
class TfrmBudgetTestDocsDocm : public BudgetDocForm {
public:
    explicit TfrmBudgetTestDocsDocm(QObject* o = nullptr) : BudgetDocForm(testSpec(), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsDocm"));
    }
};
class TfrmBudgetTestDocsMovt : public BudgetLineEditor {
public:
    explicit TfrmBudgetTestDocsMovt(QObject* o = nullptr) : BudgetLineEditor(testSpec(), testSpec().line, makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsMovt"));
    }
};
class TfrmBudgetTestDocsIDoc : public BudgetPrintDialog {
public:
    explicit TfrmBudgetTestDocsIDoc(QObject* o = nullptr)
        : BudgetPrintDialog(testSpec(), testSpec().reportDoc, QStringLiteral("Imprimir Registro"), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsIDoc"));
    }
};

const QStringList kDocCols{"Vigencia:I", "ReservaId:I", "FechaDoc:D", "TipoRsvId:S1", "Estado:S2", "DisponId:I",
                           "NombreTerc", "Concepto", "ValorReg:C", "ValorPag:C"};
QVariantList header(const char* estado, const char* tipo = "R")
{
    return {2024, 30, naive::dateTime(QDate(2024, 3, 2)), tipo, estado, 12, "PROVEEDOR SAS", "CONTRATO 5", 900, 100};
}
const QStringList kLineCols{"Vigencia:I", "ReservaId:I", "RegistroId:I", "SucursalId:I", "CodigoSuc:S10", "NombreSuc",
                            "RubroId:S30", "NombreRubro", "ValorReg:C", "ValorPag:C", "SaldoDsp:C"};
QVariantList line(int registro, double valor)
{
    return {2024, 30, registro, 1, "001", "PRINCIPAL", "2101", "SUELDOS", valor, 0, 0};
}
const QStringList kRubroCols{"RubroId:S30", "NombreRubro", "NivelRubro:S1"};

class SecondMemberTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"));
        budgettest::budgetSession(*dm, "N");
    }

    void detail(const char* estado, const QList<QVariantList>& lines, const char* tipo = "R")
    {
        reply("TPresupto.getDetalleReserva",
              Reply()
                  .table("result", kLineCols, lines)
                  .table("Documento", kDocCols, {header(estado, tipo)})
                  .table("DefsPago", {"DefPagoId:I"}, {{41}}));
    }

    TfrmBase* openDocument() { return open("TfrmBudgetTestDocsDocm", {"Vigencia=2024", "ReservaId=30"}); }
};

TEST_F(SecondMemberTest, TheListOffersOnlyTheActionsTheMemberHas)
{
    reply("TPresupto.getReservas", Reply().table("result", kDocCols, {header("AN")}));
    auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetTestDocsView"));
    ASSERT_TRUE(list);
    ASSERT_EQ(calls("TPresupto.getReservas").size(), 1);
    EXPECT_EQ(calls("TPresupto.getReservas").first().paramNames(), (QStringList{"Vigencia", "TipoRsvId", "Params"}));
    EXPECT_EQ(calls("TPresupto.getReservas").first().param("TipoRsvId"), QStringLiteral("R"));
    focusCell(list->tvDatos, 0);
    list->acManager->updateNow();
    // A voided row, every right: still no reversal, no duplicate and no request print to offer.
    for (Action* a : {list->acDesAnular, list->acCopiar, list->acImpSol}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(a->isVisible());
    }
    EXPECT_TRUE(list->acDetalle->isEnabled());
}

TEST_F(SecondMemberTest, TheDocumentFormLoadsClosesAndReopensByTheMembersKeyWithoutAPasteOfLines)
{
    detail("CE", {});
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDetalleReserva"), (QStringList{"Vigencia=2024", "ReservaId=30"}));
    EXPECT_EQ(find<GridView>(f, "tvRegistro")->recordCount(), 1);   // the follow-up documents' own member
    EXPECT_EQ(f->findChild<QAction*>(QStringLiteral("acPegar")), nullptr);
    EXPECT_EQ(find<QWidget>(f, "dbValorPag")->isVisibleTo(f), true);
    // Reopening needs a line in this member.
    EXPECT_FALSE(action(f, "acDesAsentar")->isEnabled());

    detail("CE", {line(1, 900)});
    StringList none;
    f->doUpdateForm(none);
    EXPECT_TRUE(action(f, "acDesAsentar")->isEnabled());
    reply("TPresupto.DesAsentarReserva", Reply().table("result", kDocCols, {header("AC")}));
    ASSERT_TRUE(run(f, "acDesAsentar"));
    EXPECT_EQ(lastParams("TPresupto.DesAsentarReserva"), (QStringList{"Vigencia=2024", "ReservaId=30"}));
    EXPECT_TRUE(action(f, "acNuevo")->isEnabled());

    // An adjustment's look comes from the table too.
    detail("AC", {line(1, -50)}, "A");
    f->doUpdateForm(none);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ajuste Registro"));
    EXPECT_FALSE(find<QWidget>(f, "dbValorPag")->isVisibleTo(f));
    GridView* lines = find<GridView>(f, "tvDetalle");
    EXPECT_FALSE(lines->columnByName(QStringLiteral("tvDetalleValorPAG"))->Visible());
    EXPECT_EQ(lines->columnByName(QStringLiteral("tvDetalleValorREG"))->Caption(), QStringLiteral("Valor Ajuste"));
}

TEST_F(SecondMemberTest, TheLineEditorReadsWithTheTypeChecksTheItemInTheSourceDocumentAndSavesItsOwnValueField)
{
    detail("AC", {line(1, 900)});
    reply("TPresupto.getRegistroReserva",
          Reply().table("result", kLineCols, {line(1, 900)}).table("Documento", kDocCols, {header("AC")}));
    const QStringList sourceCols{"SaldoDSP:C"};
    reply("TPresupto.getRubroEgresoDispon",
          Reply().table("result", kRubroCols, {{"2102", "HONORARIOS", "D"}}).table("Disponibilidad", sourceCols, {}));
    server.on("TPresupto.getRubroEgresoDispon", {{"RubroId", "2101"}},
              Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}).table("Disponibilidad", sourceCols, {{650}}));
    QVariantList saved = line(2, 300);
    reply("TPresupto.ActualizarRegistroReserva",
          Reply().table("result", kLineCols, {saved}).table("Documento", kDocCols, {header("AC")}));
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    onModal("TfrmBudgetTestDocsMovt", [&](TfrmBase& e) {
        EXPECT_EQ(lastParams("TPresupto.getRegistroReserva"),
                  (QStringList{"Vigencia=2024", "ReservaId=30", "RegistroId=1", "TipoRsvId=R"}));
        TClientDataSet* reg = find<TClientDataSet>(&e, "tbRegistro");
        EXPECT_EQ(reg->FieldByName("ReservaId")->AsInteger(), 30);
        EXPECT_EQ(reg->FieldByName("CodigoSuc")->AsString(), QStringLiteral("001"));
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "2102"),
                  QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"));
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "2101"), QString());
        EXPECT_EQ(lastParams("TPresupto.getRubroEgresoDispon"),
                  (QStringList{"Vigencia=2024", "DisponId=12", "SucursalId=1", "RubroId=2101"}));
        EXPECT_EQ(reg->FieldByName("SaldoDsp")->AsCurrency(), Currency::fromInt(650));
        typeAndLeave(&e, "dbValorReg", "0");
        messages.clear();
        fd::clickButton(&e, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro"));
        typeAndLeave(&e, "dbValorReg", "300");
        fd::clickButton(&e, "btAceptar");
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroReserva").value("ValorReg").toDouble(), 300);
    EXPECT_EQ(find<TClientDataSet>(f, "tbDetalle")->RecordCount(), 2);
}

TEST_F(SecondMemberTest, ThePrintReadsByTheMembersKeyAndShowsItsOwnLabels)
{
    reply("TPresupto.getReservaImpr",
          Reply()
              .table("result", kDocCols, {header("CE")})
              .table("Detalle", kLineCols, {line(1, 900)})
              .table("Empresa", {"NombreEmp"}, {{"HOSPITAL"}}));
    TfrmBase* f = open("TfrmBudgetTestDocsIDoc", {"Vigencia=2024", "ReservaId=30"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getReservaImpr"), (QStringList{"Vigencia=2024", "ReservaId=30"}));
    EXPECT_EQ(find<Label>(f, "lbDocumento")->text(), QStringLiteral("30 del 02/03/2024"));
    EXPECT_EQ(find<Label>(f, "lbBeneficiario")->text(), QStringLiteral("PROVEEDOR SAS"));
    f->close();
}

} // namespace

QUORLA_REGISTER_FORM(TfrmBudgetTestDocsView);
QUORLA_REGISTER_FORM(TfrmBudgetTestDocsDocm);
QUORLA_REGISTER_FORM(TfrmBudgetTestDocsMovt);
QUORLA_REGISTER_FORM(TfrmBudgetTestDocsIDoc);
