// " Informe de Producción 2193 ": the data view of the production report, the patients
// attended per affiliation regime.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const QString kCount = QStringLiteral("#,##0");

ReportColumn regimen(const char* AField)
{
    return {.field = QLatin1String(AField), .caption = QLatin1String(AField), .width = 100, .format = kCount};
}

const ReportGridSpec kProduccionData{
    .formClass = "TfrmQualityIndicatorsDPrd",
    .caption = " Informe de Producción 2193 ",
    .columns = {{.field = "NombreInd", .caption = "Nombre", .width = 420}, regimen("Vinculado"), regimen("Subsidiado"),
                regimen("Contributivo"), regimen("Otros"), regimen("Total")},
    .excelName = "Inf_Produccion",
    .toolbarCaption = "Indicadores",
};
QUORLA_REGISTER_REPORT_GRID(kProduccionData);

} // namespace
