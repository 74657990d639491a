// "Informe Mensual de Facturación": the monthly billing rows under their bands (event,
// capitation and the month's total, invoiced and produced), with the sums of the five
// amounts in the footer.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const QString kPesos = QStringLiteral("#,##0");

ReportColumn text(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .band = 0};
}

ReportColumn amount(const char* AField, const char* ACaption, int ABand)
{
    return {.field = QLatin1String(AField),
            .caption = QString::fromUtf8(ACaption),
            .format = kPesos,
            .band = ABand,
            .footer = ReportSummary::Sum,
            .summaryFormat = kPesos};
}

const ReportGridSpec kFacturacionMensualData{
    .formClass = "TfrmMonthlyBillingReportData",
    .caption = "Informe Mensual de Facturación",
    .columns = {text("CuentaId", "Cuenta"), text("NombreCuenta", "Nombre Cuenta"), text("CodigoFdo", "Entidad"),
                text("NombreFdo", "Nombre de la Entidad"), text("ContratoNro", "Contrato Número"),
                text("ContratoEnt", "Contrato Entidad"), amount("ValorEvt", "Facturado", 1),
                amount("ValorCap", "Facturado", 2), amount("ValorPrd", "Producción", 2),
                amount("TotalFac", "Facturado", 3), amount("TotalPrd", "Producción", 3)},
    .bands = {{.caption = QString()}, {.caption = "Evento"}, {.caption = "Capitación"}, {.caption = "Total Mes"}},
    .excelName = "Facturación Mensual",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kFacturacionMensualData);

} // namespace
