// The document form of a payment definitive: the composed header of a definitive and of an
// adjustment, the accounting page read each time it is shown with only the credit lines of
// accounts other than payables, a payment opening its voucher; the lines' editors; the
// picker of payables; the two prints.
#include "budget/paymentdefinitives/tests/PaymentFixture.h"

#include "budget/common/BudgetDocForm.h"
#include "budget/common/BudgetLineEditor.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace paymentdefinitives {
namespace {

inline const QStringList kContableCols{"TipoDocId:S4", "Documento:I", "RegistroId:I", "CuentaId", "NombreCuenta", "Descripcion",
                                       "DebitoMon:C",  "CreditoMon:C", "ValorBaseMon:C", "TipoCtaId:I"};
inline const QStringList kPagosCols{"TipoDocId:S4", "Documento:I", "FechaDoc:D", "Descripcion", "Debito:C", "Credito:C",
                                    "NumeroNit",    "NombreTerc"};

class PaymentDocumentTest : public PaymentFixture {
protected:
    BudgetDocForm* openDocument(const QVariantList& header)
    {
        reply("TPresupto.getDetalleDefPago", Reply().table("result", kLineCols, {line(1, 1000)}).table("Documento", kDocCols, {header}));
        return dynamic_cast<BudgetDocForm*>(open("TfrmPaymentDefinitivesDocm", {"Vigencia=2024", "DefPagoId=15"}));
    }
};

TEST_F(PaymentDocumentTest, TheHeaderNamesTheRegistrationAndThePayableOrTheAdjustedDefinitive)
{
    BudgetDocForm* f = openDocument(doc(15, "CE"));
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDetalleDefPago"), (QStringList{"Vigencia=2024", "DefPagoId=15"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Definitiva de Pago"));
    EXPECT_EQ(find<QLabel>(f, "dbDefPagoId")->text(), QStringLiteral("15   Registro: 7   Documento: FC-1234"));
    EXPECT_EQ(find<QLabel>(f, "lbDefPagoId")->text(), QStringLiteral("Definitiva :"));
    EXPECT_TRUE(find<TabSheet>(f, "tsContable")->TabVisible());

    BudgetDocForm* a = openDocument(doc(15, "AC", 50, 0, 0, 0, "A", 9));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Caption(), QStringLiteral("Ajuste Definitiva de Pago"));
    EXPECT_EQ(find<QLabel>(a, "dbDefPagoId")->text(), QStringLiteral("15   Definitiva: 9"));
    EXPECT_EQ(find<QLabel>(a, "lbDefPagoId")->text(), QStringLiteral("Ajuste Nro :"));
    EXPECT_EQ(find<QLabel>(a, "lbValorPAG")->text(), QStringLiteral("Valor Ajuste :"));
    EXPECT_FALSE(find<TabSheet>(a, "tsContable")->TabVisible());
}

TEST_F(PaymentDocumentTest, TheAccountingPageIsReadEachTimeAndAPaymentOpensItsVoucher)
{
    BudgetDocForm* f = openDocument(doc(15, "CE"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(calls("TPresupto.getDetalleContable").isEmpty());
    reply("TPresupto.getDetalleContable",
          Reply()
              .table("result", kContableCols,
                     {{"FC", 1234, 1, "2401", "PROVEEDORES", "FACTURA", 0, 1000, 0, 4},
                      {"FC", 1234, 2, "2365", "RETENCION", "RETEFUENTE", 0, 25, 1000, 2},
                      {"FC", 1234, 3, "5105", "GASTO", "SUMINISTRO", 1025, 0, 0, 1}})
              .table("Pagos", kPagosCols, {{"CE", 88, naive::dateTime(QDate(2024, 3, 20)), "PAGO", 400, 0, "900123", "PROVEEDOR SAS"}}));
    f->pcDetalle->setCurrentWidget(find<TabSheet>(f, "tsContable"));
    fd::processEvents();
    EXPECT_EQ(lastParams("TPresupto.getDetalleContable"), (QStringList{"Vigencia=2024", "DefPagoId=15"}));
    auto* contable = find<GridView>(f, "tvContable");
    ASSERT_EQ(contable->recordCount(), 1);
    EXPECT_EQ(GridRecord(contable, 0).Values("CuentaId").toString(), QStringLiteral("2365"));
    EXPECT_EQ(GridRecord(contable, 0).Values("NumeroDocCalc").toString(), QStringLiteral("FC-1234"));
    auto* pagos = find<GridView>(f, "tvPagos");
    ASSERT_EQ(pagos->recordCount(), 1);
    EXPECT_EQ(GridRecord(pagos, 0).Values("NumeroDocCalc").toString(), QStringLiteral("CE-88"));
    focusCell(pagos, 0);
    pagos->OnDblClick();   // guarded by the form: the voucher's module is not in this program folder
    const auto* voucher = request("TfrmAccountingVouchersDocm");
    ASSERT_TRUE(voucher);
    EXPECT_EQ(voucher->params, (QStringList{"TipoDocId=CE", "Documento=88"}));

    f->pcDetalle->setCurrentIndex(0);
    f->pcDetalle->setCurrentWidget(find<TabSheet>(f, "tsContable"));
    fd::processEvents();
    EXPECT_EQ(calls("TPresupto.getDetalleContable").size(), 2);

    // A read whose reply names neither the lines nor the payments shows none of the read before.
    reply("TPresupto.getDetalleContable", Reply().value("result", "OK"));
    f->pcDetalle->setCurrentIndex(0);
    f->pcDetalle->setCurrentWidget(find<TabSheet>(f, "tsContable"));
    fd::processEvents();
    EXPECT_EQ(calls("TPresupto.getDetalleContable").size(), 3);
    EXPECT_EQ(contable->recordCount(), 0);
    EXPECT_EQ(pagos->recordCount(), 0);
}

class PaymentLineTest : public PaymentFixture {
protected:
    TfrmBase* openEditor(const char* form, const QVariantList& header)
    {
        QStringList cols{"Vigencia:I", "DefPagoId:I", "RegistroId:I", "ReservaId:I", "DefPagoOt:I", "SucursalId:I", "CodigoSuc:S10",
                         "NombreSuc", "RubroId:S30", "NombreRubro", "CPCId:I", "ValorPAG:C", "ValorREG:C", "ValorPAGReg:C",
                         "SaldoREG:C", "ValorPAGDef:C", "ValorCEG:C", "ValorAJS:C", "SaldoPAG:C"};
        reply("TPresupto.getRegistroDefPago",
              Reply()
                  .table("result", cols, {{2024, 15, 1, 0, 0, 1, "001", "PRINCIPAL", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0}})
                  .table("Documento", kDocCols, {header}));
        TfrmBase* e = open(QLatin1String(form), {"Operacion=0", "Vigencia=2024", "DefPagoId=15", "RegistroId=1"});
        if (e)
            fd::show(e);
        return e;
    }
    static TClientDataSet* linea(TfrmBase* e) { return find<TClientDataSet>(e, "tbRegistro"); }
};

TEST_F(PaymentLineTest, ALineTakesTheItemFromItsRegistrationAndRefusesWhatItDoesNotHold)
{
    TfrmBase* e = openEditor("TfrmPaymentDefinitivesMovt", doc(15, "AC"));
    ASSERT_TRUE(e);
    EXPECT_EQ(linea(e)->FieldByName("ReservaId")->AsInteger(), 7);
    // "Registro :" heads the page, then the branch, the item and the value.
    {
        auto* reserva = find<QWidget>(e, "dbReservaId");
        auto* grid = qobject_cast<QGridLayout*>(reserva->parentWidget()->layout());
        ASSERT_TRUE(grid);
        QList<int> rows;
        for (const char* name : {"dbReservaId", "dbCodigoSuc", "dbRubroId", "dbValorPAG"}) {
            int row = -1, column = 0, rowSpan = 0, columnSpan = 0;
            const int i = grid->indexOf(find<QWidget>(e, name));
            if (i >= 0)
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            rows << row;
        }
        EXPECT_EQ(rows, (QList<int>{0, 1, 2, 3}));
        // Tab goes on from the registration to the branch.
        QWidget* next = reserva->nextInFocusChain();
        while (next && next != reserva && reserva->isAncestorOf(next))
            next = next->nextInFocusChain();
        auto* sucursal = find<QWidget>(e, "dbCodigoSuc");
        EXPECT_TRUE(next == sucursal || sucursal->isAncestorOf(next));
    }
    const QStringList reserva{"CPCId:I", "ValorREG:C", "ValorPAGReg:C", "SaldoREG:C"};
    reply("TPresupto.getRubroEgresoReserva",
          Reply().table("result", kRubroCols, {{"2102", "HONORARIOS", "D"}}).table("Reserva", reserva, {}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "2102"),
              QStringLiteral("El Rubro especificado no fue encontrado en el Registro Presupuestal"));
    EXPECT_EQ(lastParams("TPresupto.getRubroEgresoReserva"),
              (QStringList{"Vigencia=2024", "ReservaId=7", "SucursalId=1", "RubroId=2102"}));
    EXPECT_EQ(linea(e)->FieldByName("NombreRubro")->AsString(), QStringLiteral("HONORARIOS"));
    reply("TPresupto.getRubroEgresoReserva",
          Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}).table("Reserva", reserva, {{4, 5000, 1000, 4000}}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "2101"), QString());
    EXPECT_EQ(linea(e)->FieldByName("SaldoREG")->AsCurrency(), Currency::fromInt(4000));
    EXPECT_EQ(linea(e)->FieldByName("CPCId")->AsInteger(), 4);
    for (const char* value : {"0", "-5"}) {
        typeAndLeave(e, "dbValorPAG", QLatin1String(value));
        messages.clear();
        fd::clickButton(e, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro")) << value;
    }
    // An open registration named on the line is refused.
    reply("TPresupto.getReserva", Reply().table("result", {"ReservaId:I", "Estado:S2"}, {{8, "AC"}}));
    EXPECT_EQ(typeAndLeave(e, "dbReservaId", "8"),
              QStringLiteral("El número de Registro Presupuestal especificado no esta disponible en este momento"));
}

TEST_F(PaymentLineTest, AnAdjustmentLineNamesTheAdjustedDefinitiveAndTakesANegativeValue)
{
    TfrmBase* e = openEditor("TfrmPaymentDefinitivesAjst", doc(15, "AC", 0, 0, 0, 0, "A", 9));
    ASSERT_TRUE(e);
    EXPECT_EQ(linea(e)->FieldByName("DefPagoOt")->AsInteger(), 9);
    const QStringList defPago{"ValorPAG:C", "ValorCEG:C", "ValorAJS:C", "SaldoPAG:C"};
    reply("TPresupto.getRubroEgresoDefPago", Reply().table("result", kRubroCols, {{"21", "GASTOS", "G"}}).table("DefPago", defPago, {}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "21"),
              QStringLiteral("El Rubro especificado no permite el registro de Definitivas de Pago. Verifique que el rubro este "
                             "configurado como rubro de Detalle"));
    EXPECT_EQ(lastParams("TPresupto.getRubroEgresoDefPago"),
              (QStringList{"Vigencia=2024", "DefPagoId=9", "SucursalId=1", "RubroId=21"}));
    reply("TPresupto.getRubroEgresoDefPago",
          Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}).table("DefPago", defPago, {{1000, 400, 0, 600}}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "2101"), QString());
    EXPECT_EQ(linea(e)->FieldByName("ValorPAGDef")->AsCurrency(), Currency::fromInt(1000));
    typeAndLeave(e, "dbValorPAG", "0");
    fd::clickButton(e, "btAceptar");
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro"));
    reply("TPresupto.ActualizarRegistroDefPago", Reply().table("result", kLineCols, {line(2, -50)}).table("Documento", kDocCols, {doc(15, "AC", 0, 0, 0, 0, "A", 9)}));
    typeAndLeave(e, "dbValorPAG", "-50");
    fd::clickButton(e, "btAceptar");
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroDefPago").value("ValorPAG").toDouble(), -50);
}

TEST_F(PaymentFixture, ThePickerOffersOpenPayablesWithTheirSignAndSumsTheTicked)
{
    reply("TContable.getDocumentosCartXTercero",
          Reply().table("result", kCartCols,
                        {payable("FC", 1, 20, "C", 1000), payable("FC", 2, 5, "D", 200), payable("FC", 3, 1, "C", 300, "S", 7),
                         payable("FC", 4, 2, "C", 50, "S", 0)}));
    TfrmBase* c = open("TfrmPaymentDefinitivesCart", {"TerceroId=55", "TipoCtaId=4"});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Caption(), QStringLiteral("Documentos sin Definitiva de Pago"));
    EXPECT_EQ(lastParams("TContable.getDocumentosCartXTercero"),
              (QStringList{"CuentasId=", "TipoCtaId=4", "TerceroId=55", "SucursalId=0"}));
    auto* grid = find<GridView>(c, "tvDatos");
    ASSERT_EQ(grid->recordCount(), 3);   // FC-3 is on definitive 7
    // Only the tick is typed into: the third party's name travels in the returned row.
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        GridColumn* column = grid->Columns(i);
        EXPECT_EQ(column->Options.Editing, column->objectName() == QLatin1String("tvDatosSelected"))
            << column->objectName().toStdString();
    }
    // Typing does not open the filter row here.
    fd::show(c);
    fd::typeText(grid, QStringLiteral("fc"));
    EXPECT_FALSE(grid->isFilterRowVisible());
    // By due date: FC-4 (2 March), FC-2 (5 March), FC-1 (20 March).
    EXPECT_EQ(GridRecord(grid, 0).Values("Documento").toInt(), 4);
    EXPECT_EQ(GridRecord(grid, 1).Values("ValorDocIni").toDouble(), -200);
    EXPECT_EQ(GridRecord(grid, 2).Values("ValorDocIni").toDouble(), 1000);
    EXPECT_EQ(GridRecord(grid, 2).Values("Selected").toString(), QStringLiteral("N"));
    TClientDataSet* rows = find<TClientDataSet>(c, "tbDocumentos");
    const auto tick = [rows](int numero, const char* value) {
        ASSERT_TRUE(rows->Locate("Documento", numero));
        rows->Edit();
        rows->FieldByName("Selected")->SetAsString(QLatin1String(value));
        rows->Post();
    };
    GridColumn* pagar = grid->columnByName("tvDatosValorAplMon");
    tick(1, "S");
    tick(2, "S");
    EXPECT_EQ(grid->footerValue(pagar).toDouble(), 800);
    tick(2, "N");
    EXPECT_EQ(rows->FieldByName("ValorAplMon")->AsCurrency(), Currency());
    EXPECT_EQ(grid->footerValue(pagar).toDouble(), 1000);
    tick(4, "S");
    QPointer<TfrmBase> guard(c);
    fd::clickButton(c, "btAceptar");
    ASSERT_FALSE(guard.isNull());
    TClientDataSet* picked = TfrmBase::getClientDataSet(c->Results(), QStringLiteral("Registros"));
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->RecordCount(), 2);
    // By due date.
    picked->First();
    EXPECT_EQ(picked->FieldByName("Documento")->AsInteger(), 4);
    picked->Next();
    EXPECT_EQ(picked->FieldByName("Documento")->AsInteger(), 1);
}

class PaymentPrintTest : public PaymentFixture, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void SetUp() override
    {
        PaymentFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("TPresupto.getDefPagoImpr",
              Reply()
                  .table("result", kDocCols, {doc(15, "CE")})
                  .table("Detalle", kLineCols, {line(1, 1000)})
                  .table("Contable", kContableCols, {{"FC", 1234, 1, "2401", "PROVEEDORES", "FACTURA", 0, 1000, 0, 4}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "HOSPITAL SAN RAFAEL ESE"}}));
        for (const char* code : {"PAYMENTDEFINITIVESDOCM", "PAYMENTDEFINITIVESRESO"})
            shipDesign(QStringLiteral("PaymentDefinitives"), QLatin1String(code));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PaymentFixture::TearDown();
    }
    report::RecordingReportUi ui;
};

TEST_P(PaymentPrintTest, TheButtonPrintsWithTheAccountingBeforeTheCompanyAndCloses)
{
    const auto [form, design] = GetParam();
    TfrmBase* f = open(QLatin1String(form), {"Vigencia=2024", "DefPagoId=15"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDefPagoImpr"), (QStringList{"Vigencia=2024", "DefPagoId=15"}));
    EXPECT_EQ(find<QLabel>(f, "lbDocumento")->text(), QStringLiteral("15 del 16/03/2024"));
    EXPECT_EQ(find<QLabel>(f, "lbBeneficiario")->text(), QStringLiteral("PROVEEDOR SAS"));
    ASSERT_TRUE(run(f, "acPreliminar"));
    auto* dmPrint = f->findChild<TdmPrint*>();
    ASSERT_TRUE(dmPrint);
    QStringList order;
    for (const auto& slot : dmPrint->frInforme->dataSets())
        order << slot->userName();
    EXPECT_EQ(order, (QStringList{"Documento", "Detalle", "Contable", "Empresa"}));
    QPointer<TfrmBase> guard(f);
    ASSERT_TRUE(run(f, "acImprimir"));
    fd::processEvents();
    EXPECT_TRUE(guard.isNull() || guard->isHidden());
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QLatin1String(design));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Prints, PaymentPrintTest,
                         ::testing::Values(std::pair{"TfrmPaymentDefinitivesIDoc", "PAYMENTDEFINITIVESDOCM"},
                                           std::pair{"TfrmPaymentDefinitivesIRes", "PAYMENTDEFINITIVESRESO"}));

} // namespace
} // namespace paymentdefinitives
