// The movement of a customer ("CC") or a supplier ("CP") in a period
// (TfrmAccountStatementView): every document with its charge and its credit, and the
// document it applies to; its data view (TfrmAccountStatementData) opens a document's
// accounting voucher from its number.
#include "accounting/accountstatement/AccountStatementPanel.h"
#include "accounting/accountstatement/dmAccountStatementUnt.h"
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

void createMovimiento(ReportLauncherForm& AForm)
{
    AccountStatementPanel::create(AForm, {"Movimiento Cliente", "Movimiento Cliente", "Cliente :"},
                                  {"Movimiento Proveedor", "Movimiento Proveedor", "Proveedor :"},
                                  {"Movimiento de un Cliente", " Movimiento de un Cliente", "&Cliente :"});
    // The numbering prefixes the user may use.
    TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
    call->getDataSet(AForm.tbTrabajo(), nullptr, QStringLiteral("result"), true);
}

SpecList<ReportField> movimientoPanel()
{
    QList<ReportField> f = AccountStatementPanel::filters().list();
    f << ReceivablesFields::prefixes("edPrefijos", "&Prefijo :", "Prefijos", "NomPrefijos", "Todos los Prefijos", "tbTrabajo");
    return f;
}

const ReportSpec kMovimiento{
    .formClass = "TfrmAccountStatementView",
    .caption = "Movimiento de un Cliente",
    .title = " Movimiento de un Cliente",
    .module = "ACCOUNTSTATEMENT",
    .program = ReportProgram::Variant,
    .dataModule = [](QObject* o) { return new TdmAccountStatement(o); },
    .dates = AccountStatementPanel::period(),
    .fields = movimientoPanel(),
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getMovitoTesTerceroImpr",
              .serverClass = "TContableInf",
              .index = "NombreTerc;Alcance;FechaDoc;TipoDocId;Documento"},
    .print = AccountStatementPanel::print("ACCOUNTSTATEMENTAUXL"),
    .result = {.formClass = "TfrmAccountStatementData", .underProgram = true},
    .mainButton = MainButton::Preview,
    .focus = "edTerceroId",
    .afterCreate = createMovimiento,
    .fillParams = AccountStatementPanel::fillParams,
    .resultLines = AccountStatementPanel::resultLines};

// ---------------------------------------------------------------- the data view

const QString kImporteMovimiento = QStringLiteral(",0.00;-,0.00;#");

// Sorting by a click on the caption only where the rows' order is not the report's.
SpecList<ReportColumn> movimientoColumnas()
{
    const auto amount = [](const char* AField, const char* ACaption, const char* AName, bool AHidden) {
        return ReportColumn{.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption),
                            .objectName = QLatin1String(AName), .format = kImporteMovimiento, .hidden = AHidden,
                            .footer = ReportSummary::Sum, .sortable = false};
    };
    return {{.field = "NombreTerc", .caption = "Nombre"},
            {.field = "Direccion", .caption = "Dirección"},
            {.field = "Alcance", .caption = "Alcance",
             .valueMap = {{"OT", "OTROS DOCUMENTOS"}, {"FV", "FACTURAS DE VENTAS"}, {"DV", "DEVOLUCIONES EN VENTAS"},
                          {"FC", "FACTURAS DE COMRPAS"}, {"DC", "DEVOLUCIONES EN COMPRAS"}, {"RC", "RECIBOS DE CAJA"},
                          {"PG", "COMPROBANTES DE PAGO"}}},
            {.field = "NumeroDoc", .caption = "Documento", .sortable = false},
            {.field = "FechaDoc", .caption = "Fecha Doc.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter, .sortable = false},
            {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy", .align = Qt::AlignCenter, .sortable = false},
            {.field = "Descripcion", .caption = "Concepto / Descripción", .sortable = false},
            amount("TotalDoc", "Valor Movimiento", "tvDatosTotalDoc", true),
            amount("Debito", "Cargo a la Cuenta", "tvDatosCargo", false),
            amount("Credito", "Abono / Descuento", "tvDatosAbono", false),
            {.field = "NumeroDocAf", .caption = "Doc. Afectado"},
            {.field = "Estado", .caption = "Estado", .hidden = true, .sortable = false}};
}

// A supplier's charges are the credits of its account.
void showMovimiento(ReportResultGridForm& AView)
{
    if (AView.line(QStringLiteral("Alcance")) != QLatin1String("CP"))
        return;
    AView.column(QStringLiteral("tvDatosCargo"))->setFieldName(QStringLiteral("Credito"));
    AView.column(QStringLiteral("tvDatosAbono"))->setFieldName(QStringLiteral("Debito"));
}

const ReportGridSpec kMovimientoData{
    .formClass = "TfrmAccountStatementData",
    .caption = "Estado de Cuenta",
    .columns = movimientoColumnas(),
    .excelName = "Movimiento_Tercero",
    .sumFormat = "#,##0.00",
    .links = {{.column = "tvDatosNumeroDoc",
               .library = "ACCOUNTINGVOUCHERS.BPL",
               .formClass = "TfrmAccountingVouchersDocm",
               .lines = {{"TipoDocId", "TipoDocId"}, {"Documento", "Documento"}},
               .keyField = "TipoDocId"}},
    .afterCreate = showMovimiento};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kMovimiento);
QUORLA_REGISTER_REPORT_GRID(kMovimientoData);
