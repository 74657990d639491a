// "Cartera x Vigencia" (TfrmReceivablePaymentsByYearView): for receivables or payables,
// what was received and applied to the open items per third party, account and
// accounting period, optionally in a date range, for some document types, one client or
// supplier and one seller; and its data view (TfrmReceivablePaymentsByYearData).
#include "accounting/receivablepaymentsbyyear/dmReceivablePaymentsByYearUnt.h"
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/SmallEditors.h"

namespace {

void createVigencia(ReportLauncherForm& AForm)
{
    // The printing library works on the form's own connection.
    if (TdmBase* session = AForm.dmData())
        AForm.dmPrint->setServerConn(&AForm.svrCont(), session->getEmpresaId());
    TClientDataSet* tipos = AForm.tbTrabajo();
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getTiposDocumento"), QStringLiteral("TContable"));
        call->getDataSet(tipos, nullptr, QStringLiteral("result"), true);
    }
    AForm.fillItems(QStringLiteral("cbTipoDocId"), *tipos,
                    {.dataset = QStringLiteral("tbTrabajo"), .descFields = {QStringLiteral("NombreTDoc")},
                     .valueField = QStringLiteral("TipoDocId")});
    auto* list = qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("cbTipoDocId")));
    list->setItemHeight(21);
    // Each type is summed up by its code.
    int item = 0;
    FormHelpers::forEachRow(*tipos, [&] { list->setItemShortText(item++, FormHelpers::fieldText(tipos, QStringLiteral("TipoDocId"))); });
}

const ReportSpec kVigencia{
    .formClass = "TfrmReceivablePaymentsByYearView",
    .caption = "Cartera x Vigencia",
    .title = " Informe de Cartera por Vigencia",
    .module = "RECEIVABLEPAYMENTSBYYEAR",
    .dataModule = [](QObject* o) { return new TdmReceivablePaymentsByYear(o); },
    .dates = {.after = "cbCartera",
              .fromLabel = "Fecha Inicial :",
              .toLabel = "Fecha Final :",
              .preset = DatePreset::CurrentMonth,
              .send = DateSend::WhenSet,
              .fromMissing = "",
              .toMissing = ""},
    .fields = {{.objectName = "cbCartera",
                .kind = ReportFieldKind::Choice,
                .label = "Tipo de Cartera :",
                .field = "Cartera",
                .items = {{"3", "Cuentas por Cobrar"}, {"4", "Cuentas por Pagar"}},
                .initial = "3"},
               {.objectName = "cbTipoDocId",
                .kind = ReportFieldKind::CheckList,
                .label = "Tipo de Documento :",
                .field = "TipoDocId",
                .shape = CodeListShape::Quoted,
                .emptyText = "-- Todos los Tipos de Documento --"},
               // The client or supplier and the seller go as typed: nothing resolves them.
               ReceivablesFields::typedThirdParty("dbTerceroId", "Cliente / Proveedor :", "TerceroId", "NumeroNit", "NombreTerc", ""),
               ReceivablesFields::typedThirdParty("dbAgenteId", "Agente / Vendedor :", "AgenteId", "NitAgente", "NombreAgen", "V")},
    .constants = {{"ResTercero", "N"}, {"NombreTipoDc", ""}},
    .paramsRow = ParamsRow::Fresh,
    .query = {.method = "getCarteraXVigenciaImpr",
              .serverClass = "TContable",
              .fieldsTemplate = "tbDatosFld",
              .index = "NumeroNit;CuentaId;PeriodoId"},
    .print = {.code = "RECEIVABLEPAYMENTSBYYEARCART"},
    .result = {.formClass = "TfrmReceivablePaymentsByYearData"},
    .mainButton = MainButton::Preview,
    .focus = "cbCartera",
    .afterCreate = createVigencia};

// ---------------------------------------------------------------- the data view

const QString kImporte = QStringLiteral("#,##0;(#,##0)");

const ReportGridSpec kVigenciaData{
    .formClass = "TfrmReceivablePaymentsByYearData",
    .caption = "Cartera x Vigencia",
    .columns = {{.field = "NumeroNit", .caption = "Identificación"},
                {.field = "NombreTerc", .caption = "Nombre Cliente / Proveedor"},
                {.field = "CuentaId", .caption = "Cuenta"},
                {.field = "NombreCuenta", .caption = "Nombre de la Cuenta"},
                {.field = "PerAno", .caption = "Año"},
                {.field = "PerMes", .caption = "Mes"},
                {.field = "TipoDocId", .caption = "T.D."},
                {.field = "Debito", .caption = "Valor Recibido", .format = kImporte, .hidden = true,
                 .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum},
                {.field = "Credito", .caption = "Aplicación Cartera", .format = kImporte, .footer = ReportSummary::Sum,
                 .groupFooter = ReportSummary::Sum}},
    .excelName = "Cartera",
    .toolbarCaption = "Comunicaciones",
    .sumFormat = "#,##0",
    .showFooter = true};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kVigencia);
QUORLA_REGISTER_REPORT_GRID(kVigenciaData);
