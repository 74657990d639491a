#pragma once
// "Gráficas de Crecimiento y desarrollo": what the under-five consultation's two chart
// forms share, the growth charts of a child's history (a table of RecordGrowthChart) over
// the reference curves of the band the caller's age ("EdadMM") chooses, read with one
// call, and their print with each chart drawn into the design's picture of its name.
#include "health/clinicalhistoryforms/ClinicalHistoryChartForm.h"
#include "health/formengine/charts/GrowthCharts.h"

#include <memory>
#include <span>

class ClinicalHistoryGrowthCharts : public ClinicalHistoryChartForm {
    Q_OBJECT
public:
    ~ClinicalHistoryGrowthCharts() override;

    double FEdadMM = 0;
    std::unique_ptr<GrowthChartPages> FGraficas;

protected:
    // The history's form heads its charts with the patient; the one chart goes alone.
    ClinicalHistoryGrowthCharts(QObject* AOwner, const QString& AClassName, std::span<const GrowthChart> ACharts,
                                GrowthChartPages::DataPages AData, const QString& AReportCode);
    // The session prepared, then "HistoriaId" and "EdadMM" read and the history loaded.
    void loadHistory(const StringList& AParams);
    void renderPictures(report::Report& AReport) const override;
};
