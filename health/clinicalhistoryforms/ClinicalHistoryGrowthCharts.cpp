#include "health/clinicalhistoryforms/ClinicalHistoryGrowthCharts.h"

#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/GrowthChartForm.h"
#include "platform/rtl/StringList.h"

ClinicalHistoryGrowthCharts::ClinicalHistoryGrowthCharts(QObject* AOwner, const QString& AClassName,
                                                         std::span<const GrowthChart> ACharts,
                                                         GrowthChartPages::DataPages AData, const QString& AReportCode)
    : ClinicalHistoryChartForm(AOwner, AClassName, QStringLiteral("Gráficas de Crecimiento y desarrollo"),
                               AData == GrowthChartPages::DataPages::Shown, AReportCode)
{
    FGraficas = std::make_unique<GrowthChartPages>(pcContenido, ACharts, AData);
}

ClinicalHistoryGrowthCharts::~ClinicalHistoryGrowthCharts() = default;

void ClinicalHistoryGrowthCharts::loadHistory(const StringList& AParams)
{
    prepareSession();
    FHistoriaId = int(GrowthChartForm::paramNumber(AParams, QStringLiteral("HistoriaId")));
    FEdadMM = GrowthChartForm::paramNumber(AParams, QStringLiteral("EdadMM"));
    GrowthChartForm::loadHistory(*dmLocal, FHistoriaId);
}

void ClinicalHistoryGrowthCharts::renderPictures(report::Report& AReport) const
{
    FGraficas->renderPictures(AReport);
}
