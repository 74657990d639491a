// The cash-count reports as tables on the report family: the cash count per biller
// (View, with the summary Data and the detailed Ddet views), by site and payment form
// (VPgo and its DPgo view) and the differences between the cash-box closings and the
// invoices (ICaj and its DCaj view).
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/billercashcount/dmBillerCashCountUnt.h"
#include "health/common/ReportLookups.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace {

const QString kModule = QStringLiteral("BILLERCASHCOUNT");
// The library the payment-form and differences reports open their views under.
const QString kViewsLibrary = QStringLiteral("BillerCashCount.BPL");

ModuleData* cashCountData(QObject* AOwner)
{
    return new TdmBillerCashCount(AOwner);
}

// ---------------------------------------------------------------- the editors

ReportField billerField()
{
    CodeCheck check = professionalCheck(QStringLiteral("edUsuarioId"), HealthTexts::IdentificacionNoEncontrada);
    check.tagField = QStringLiteral("UsuarioId");
    check.labelObject = QStringLiteral("lbUsuarioId");
    check.labelField = QStringLiteral("NombreUsr");
    return {.objectName = QStringLiteral("edUsuarioId"),
            .label = QStringLiteral("Facturador :"),
            .field = QStringLiteral("UsuarioId"),
            .lookup = QStringLiteral("BuscarPersonal"),
            .check = check,
            .codeField = QStringLiteral("CodigoUsr"),
            .nameField = QStringLiteral("NombreUsr")};
}

ReportField siteField()
{
    return ReportLookups::site(QStringLiteral("Sede :"));
}

ReportField insurerField()
{
    return ReportLookups::insurer(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"), InsurerCheckTexts{});
}

ReportField contractField()
{
    CodeCheck check = contractCheck(QStringLiteral("edContratoId"), QStringLiteral("dbEntidadId"));
    check.labelObject = QStringLiteral("lbContratoId");
    check.labelField = QStringLiteral("Objeto");
    return {.objectName = QStringLiteral("edContratoId"),
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = QStringLiteral("BuscarContrato"),
            .check = check,
            .codeField = QStringLiteral("ContratoNro")};
}

bool detailAsked(ReportLauncherForm& AForm)
{
    auto* check = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbMostrarDet")));
    return check && check->isChecked();
}

// ---------------------------------------------------------------- cash count per biller

const ReportSpec kCuadreCaja{
    .formClass = "TfrmBillerCashCountView",
    .caption = "Cuadre de Caja",
    .title = " Cuadre de Caja ",
    .module = kModule,
    .dataModule = cashCountData,
    .dates = {.after = QStringLiteral("dbSedeId"),
              .fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::LastWeek,
              .fromMissing = QString(),
              .toMissing = QString()},
    .fields = {siteField(),
               billerField(),
               {.objectName = QStringLiteral("cbEstadoCja"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Informe :"),
                .field = QStringLiteral("EstadoCja"),
                .items = {{QStringLiteral("AC"), QStringLiteral("Cajas Abiertas")},
                          {QStringLiteral("CE"), QStringLiteral("Cajas Cerradas")}},
                .initial = QStringLiteral("CE")},
               {.objectName = QStringLiteral("cbMostrarDet"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Mostrar Detalle de Movimientos"),
                .field = QStringLiteral("MostrarDet")}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getCuadreCaja", .index = "NombreUsr;FechaApr"},
    .print = {.code = "BILLERCASHCOUNTCAJA"},
    .result = {.formClass = "TfrmBillerCashCountData"},
    .focus = QStringLiteral("edFechaIni"),
    .queryMethod = [](ReportLauncherForm& f) {
        return detailAsked(f) ? QStringLiteral("getCuadreCajaDet") : QStringLiteral("getCuadreCaja");
    },
    .printCode = [](ReportLauncherForm& f) {
        return detailAsked(f) ? QStringLiteral("BILLERCASHCOUNTCJD") : QStringLiteral("BILLERCASHCOUNTCAJA");
    },
    .resultClass = [](ReportLauncherForm& f) {
        return detailAsked(f) ? QStringLiteral("TfrmBillerCashCountDdet") : QStringLiteral("TfrmBillerCashCountData");
    },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kCuadreCaja);

// ---------------------------------------------------------------- by site and payment form

const ReportSpec kCajaFormaPago{
    .formClass = "TfrmBillerCashCountVPgo",
    .caption = "Caja por Forma de Pago",
    .title = " Caja por Forma de Pago ",
    .module = kModule,
    .dataModule = cashCountData,
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::Today,
              .send = DateSend::Day},
    .fields = {insurerField(), siteField(), contractField(), billerField()},
    .query = {.method = "GetCuadreCajaFormaPag",
              .sides = {{QStringLiteral("CuotaMod"), QStringLiteral("tbCuotaMod")},
                        {QStringLiteral("Pagos"), QStringLiteral("tbPago")}},
              .index = "CodigoSede;CodigoProy"},
    .print = {.code = "BILLERCASHCOUNTFPS",
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams")},
                           {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbCuotaMod")},
                           {.userName = QStringLiteral("Pagos"), .dataset = QStringLiteral("tbPago")}}},
    .result = {.formClass = "TfrmBillerCashCountDPgo",
               .library = kViewsLibrary,
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbCuotaMod")}}},
    .focus = QStringLiteral("edFechaIni"),
    .afterLoad = [](ReportLauncherForm& f) {
        for (const char* name : {"tbCuotaMod", "tbPago"})
            if (TClientDataSet* ds = f.dataset(QLatin1String(name)); ds && ds->Active() && ds->FindField(QStringLiteral("CodigoSede")))
                ds->SetIndexFieldNames(QStringLiteral("CodigoSede"));
    },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kCajaFormaPago);

// ---------------------------------------------------------------- closings against invoices

const ReportSpec kDiferenciasCaja{
    .formClass = "TfrmBillerCashCountICaj",
    .caption = "Diferencia cuadres de caja - Facturación",
    .title = " Diferencia cuadres de caja - Facturación ",
    .module = kModule,
    .dataModule = cashCountData,
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::Last30Days,
              .send = DateSend::Day},
    .fields = {billerField(),
               {.objectName = QStringLiteral("cbMostrarDif"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Mostrar solo con valores Diferentes"),
                .field = QStringLiteral("MostrarDif"),
                .uncheckedValue = QString(),
                .initial = true}},
    .query = {.method = "GetDetCajaDetPagos", .index = "cajaid;tipoDocid;documento"},
    .print = {.code = "BILLERCASHCOUNTCJPG"},
    .result = {.formClass = "TfrmBillerCashCountDCaj", .library = kViewsLibrary},
    .focus = QStringLiteral("edFechaIni"),
};
QUORLA_REGISTER_REPORT_LAUNCHER(kDiferenciasCaja);

// ---------------------------------------------------------------- the data views

const QString kMoney = QStringLiteral("#,##0.00;(#,##0.00);#");
const QString kWhole = QStringLiteral("#,##0;(#,##0);#");

ReportColumn money(const char* AField, const char* ACaption = nullptr, const QString& AFormat = kMoney)
{
    return {.field = QLatin1String(AField),
            .caption = ACaption ? QString::fromUtf8(ACaption) : QLatin1String(AField),
            .format = AFormat,
            .footer = ReportSummary::Sum};
}

SpecList<ReportColumn> cashBoxColumns()
{
    return {{.field = "CodigoUsr", .caption = "Facturado por"},
            {.field = "NombreUsr", .caption = "Nombre del Facturador"},
            {.field = "CajaId", .caption = "Caja"},
            {.field = "FechaApr", .caption = "Fecha Caja"},
            {.field = "CodigoSede", .caption = "Sede"},
            {.field = "NombreSede", .caption = "Nombre Sede"},
            money("Efectivo"),
            money("Bancos", "En Bancos"),
            money("Cartera"),
            money("Otros")};
}

SpecList<ReportColumn> detailedColumns()
{
    SpecList<ReportColumn> columns = cashBoxColumns();
    columns.append({.field = "TipoDocId", .caption = "T.D."});
    columns.append({.field = "Documento", .caption = "Documento"});
    columns.append({.field = "FechaDoc", .caption = "FechaDoc"});
    columns.append(money("Debito", "Valor Recibido", kWhole));
    columns.append(money("Credito", "Valor Entregado", kWhole));
    columns.append({.field = "NombrePago", .caption = "Forma de Pago"});
    return columns;
}

// Footers in whole units, under every summed column.
ReportGridSpec cashGrid(const char* AClass, const char* ACaption, SpecList<ReportColumn> AColumns, const char* AExcel)
{
    return {.formClass = QLatin1String(AClass),
            .caption = QString::fromUtf8(ACaption),
            .columns = std::move(AColumns),
            .excelName = QLatin1String(AExcel),
            .toolbarCaption = QStringLiteral("Comunicaciones"),
            .sumFormat = QStringLiteral("#,##0"),
            .showFooter = true};
}

const ReportGridSpec kCuadreCajaData = cashGrid("TfrmBillerCashCountData", "Cuadre de Caja", cashBoxColumns(), "CuadresCaja");
QUORLA_REGISTER_REPORT_GRID(kCuadreCajaData);

const ReportGridSpec kCuadreCajaDetallado =
    cashGrid("TfrmBillerCashCountDdet", "Cuadre de Caja Detallado", detailedColumns(), "CuadresCaja");
QUORLA_REGISTER_REPORT_GRID(kCuadreCajaDetallado);

const ReportGridSpec kCierreFactura = cashGrid("TfrmBillerCashCountDCaj", "Cierre de Caja detallado por facura",
                                               {{.field = "CodigoUsr", .caption = "Facturado por"},
                                                {.field = "NombreUsr", .caption = "Nombre del Facturador"},
                                                {.field = "CajaId", .caption = "Caja"},
                                                {.field = "TipoDocId", .caption = "TipoDocId"},
                                                {.field = "Documento", .caption = "Documento"},
                                                money("Debito", "Valor Cierre"),
                                                money("Valpago", "Valor Factura")},
                                               "CuadresCajaporFactura");
QUORLA_REGISTER_REPORT_GRID(kCierreFactura);

const ReportGridSpec kCajaFormaPagoData = cashGrid("TfrmBillerCashCountDPgo", "Caja por Forma de Pago",
                                                   {{.field = "CodigoSede", .caption = "SEDE"},
                                                    {.field = "NombreSede", .caption = "Nombre de la Sede"},
                                                    money("TotalFAC", "Valor Facturado"),
                                                    money("ValorEPS", "Vr. Aseguradora"),
                                                    money("ValorUSR", "Vr. Usuario"),
                                                    money("CuotaMOD", "Vr. Cuota Mod"),
                                                    money("ValorOFR", "Vr. Oferta"),
                                                    {.field = "TotalUSR", .caption = "TOT. USUARIO", .format = kMoney},
                                                    {.field = "TotalEPS", .caption = "Tot. Aseguradora", .format = kMoney}},
                                                   "CuadresCaja");
QUORLA_REGISTER_REPORT_GRID(kCajaFormaPagoData);

} // namespace
