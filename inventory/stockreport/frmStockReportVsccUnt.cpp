// "Saldos de Inventario por Cuenta Contable": the inventory balance of every product
// under the accounting account of its inventory, today or at the close of an inventory
// period, with quantity, unit, average and total cost; and its data view
// (TfrmStockReportDSCC). The button shows the data; printing closes the form.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/stockreport/dmStockReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

namespace {

namespace IR = InventoryReport;

const QString kSccHoy = QStringLiteral("Informe al día de Hoy");
const QString kSccProgram = QStringLiteral("STOCKREPORTICC");
const QString kSccDesign = QStringLiteral("SALDINVCC");

int sccPeriod(const ReportLauncherForm& AForm)
{
    return IR::chosenValue(AForm, QStringLiteral("cbPeriodo")).toInt();
}

// Today first, then the inventory periods from the last of the list to the first.
void sccAfterCreate(ReportLauncherForm& AForm)
{
    TClientDataSet* periods = AForm.dataset(QStringLiteral("tbPeriodo"));
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPeriodosInv"), QStringLiteral("TInventar"));
        call->getDataSet(periods);
    }
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbPeriodo")));
    box->Items().Clear();
    box->Items().Add(kSccHoy, 0);
    if (periods->Active())
        for (periods->Last(); !periods->Bof(); periods->Prior())
            box->Items().Add(periods->FieldByName(QStringLiteral("NombrePer"))->AsString(),
                             periods->FieldByName(QStringLiteral("PeriodoId"))->AsInteger(), 0);
    box->setItemIndex(0);
    // The button shows the data; "Imprimir Informe" prints and closes the form.
    AForm.acImprime->setTag(3);
    QPointer<ReportLauncherForm> form(&AForm);
    AForm.acImprimir->setExecuteHandler([form](Action&) {
        form->btAceptarClick(0);
        if (form)
            form->Close();
    });
}

void sccLoad(ReportLauncherForm& AForm)
{
    const int period = sccPeriod(AForm);
    TTCPClientCall call(AForm.svrCont(),
                        period == 0 ? QStringLiteral("SaldosInvxCtaContable") : QStringLiteral("SaldosInvxCtaContPeriodo"),
                        QStringLiteral("TInventar"));
    if (period != 0)
        call->AddParam(QStringLiteral("PeriodoId"), int64_t(period));
    // A reply without balances has none: never those of the choice before.
    takeReplyTable(call.client(), AForm.tbInforme());
    call->getDataSet(AForm.tbEmpresa(), nullptr, QStringLiteral("Empresa"), false);
}

const ReportSpec kSaldosCuenta{
    .formClass = QStringLiteral("TfrmStockReportVscc"),
    .caption = QStringLiteral("Saldos de Inventario por Cuenta Contable"),
    .title = QStringLiteral("Saldos"),
    .module = QStringLiteral("STOCKREPORT"),
    .programCode = kSccProgram,
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStockReport(AOwner); },
    .dates = {.shown = false},
    .fields = {IR::choice("cbPeriodo", "Informe a Fecha :")},
    .paramsRow = ParamsRow::Edited,
    .print = {.code = kSccDesign,
              .datasets = {{.userName = kSccDesign, .dataset = QStringLiteral("tbInforme"), .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")}}},
    .result = {.formClass = QStringLiteral("TfrmStockReportDSCC"), .library = kSccProgram},
    .mainButton = MainButton::Print,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("cbPeriodo"),
    .afterCreate = sccAfterCreate,
    // The record is not sent: it names the date of the balances for the design.
    .fillParams =
        [](ReportLauncherForm& AForm, TClientDataSet& AParams) {
            auto* box = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbPeriodo")));
            AParams.FieldByName(QStringLiteral("NomPeriodo"))
                ->SetAsString(sccPeriod(AForm) == 0 ? QStringLiteral("Al día de Hoy") : box->currentText());
        },
    .load = sccLoad,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kSaldosCuenta);

SpecList<ReportColumn> sccColumns()
{
    const auto cost = [](const char* AField, const char* ACaption) {
        ReportColumn c = IR::column(AField, ACaption);
        c.format = QStringLiteral(",0.00;,-0.00;#");
        c.footer = ReportSummary::Sum;
        c.summaryFormat = QStringLiteral(",0.00;-,0.00;");
        return c;
    };
    QList<ReportColumn> c;
    c << IR::column("CuentaInv", "Cuenta") << IR::column("NombreCuenta", "Nombre Cuenta")
      << IR::column("CodigoProd", "Producto") << IR::column("NombreProd", "Nombre")
      << IR::column("Cantidad", "Saldo", IR::Money | IR::Sum) << IR::column("UnidadInv", "Unidad")
      << cost("CostoProm", "Costo Promedio") << cost("CostoTotal", "Costo Total");
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kSaldosCuentaData{
    .formClass = QStringLiteral("TfrmStockReportDSCC"),
    .caption = QStringLiteral("Saldos de Inventario por Cuenta Contable"),
    .columns = sccColumns(),
    .excelName = QStringLiteral("Saldos Inventario por Cuenta Contable"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kSaldosCuentaData);

} // namespace
