#pragma once
// "Gráficas de Control Prenatal": what the prenatal control's two chart forms share, the
// charts of a pregnancy by gestational week over their reference bands (a table of
// PrenatalCharts), their data pages, the print with each chart drawn into the design's
// picture of its name at the picture's size, and the design right ("DSG").
#include "health/clinicalhistoryforms/ClinicalHistoryChartForm.h"

#include <memory>
#include <span>

class PrenatalChartPages;
struct PrenatalChart;

class ClinicalHistoryPrenatalCharts : public ClinicalHistoryChartForm {
    Q_OBJECT
public:
    ~ClinicalHistoryPrenatalCharts() override;

    std::unique_ptr<PrenatalChartPages> FGraficas;

protected:
    ClinicalHistoryPrenatalCharts(QObject* AOwner, const QString& AClassName, std::span<const PrenatalChart> ACharts,
                                  bool AHeader, const QString& AReportCode);
    // The patient's name as the charts' line shows it.
    QString patientLegend() const;
    static int intParam(const StringList& AParams, const char* AName);
    void renderPictures(report::Report& AReport) const override;
};
