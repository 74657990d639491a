// " Facturación por Centros de Costo ": the data view of the billing by cost centre, the
// amounts banded by event, capitation and the month's totals.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const QString kAmount = QStringLiteral("#,##0");
const QString kAmountOrBlank = QStringLiteral("#,##0;(#,##0);#");

ReportColumn amount(const char* AField, const char* ACaption, int ABand, bool AFooter = true,
                    const QString& AFormat = kAmount)
{
    return {.field = QLatin1String(AField),
            .caption = QString::fromUtf8(ACaption),
            .width = 100,
            .format = AFormat,
            .band = ABand,
            .footer = AFooter ? ReportSummary::Sum : ReportSummary::None};
}

const ReportGridSpec kFacturacionCentroCostoData{
    .formClass = "TfrmEconomicReportsData",
    .caption = " Facturación por Centros de Costo ",
    .columns = {{.field = "CodigoFdo", .caption = "Entidad", .width = 70, .band = 0},
                {.field = "NombreFdo", .caption = "Nombre de la Entidad", .width = 220, .band = 0},
                {.field = "ContratoNro", .caption = "Contrato Número", .width = 90, .band = 0},
                {.field = "CodigoProy", .caption = "C. Costo", .width = 70, .band = 0},
                {.field = "NombreProy", .caption = "Nombre Centro de Costo", .width = 200, .band = 0},
                {.field = "Cantidad", .caption = "Cantidad", .width = 70, .format = "#,##0.00", .band = 0},
                amount("ValorEvt", "Facturado", 1),
                amount("ValorCap", "Facturado", 2),
                amount("ValorPrd", "Producción", 2),
                amount("TotalFac", "Facturado", 3),
                amount("TotalPrd", "Producción", 3),
                amount("ValorEPS", "Valor Entidad", 3, true, kAmountOrBlank),
                amount("ValorUSR", "Valor Usuario", 3, true, kAmountOrBlank),
                amount("CuotaMod", "Cuota Moderadora", 3, false, kAmountOrBlank)},
    .bands = {{.caption = QString()},
              {.caption = QStringLiteral("Evento")},
              {.caption = QStringLiteral("Capitación")},
              {.caption = QStringLiteral("Total Mes")}},
    .excelName = "Facturación Mensual",
    .toolbarCaption = "Comunicaciones",
    .sumFormat = kAmount,
};
QUORLA_REGISTER_REPORT_GRID(kFacturacionCentroCostoData);

} // namespace
