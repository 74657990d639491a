#pragma once
// "Gráficas de Crecimiento y desarrollo" of one chart: the chart the under-five
// consultation's "(Ver Gráficas)" link asks for ("GraficaId" 0 weight for length, 1 length
// for age, 2 head circumference, 3 BMI, 4 weight for age) drawn from the child's history
// ("HistoriaId") with the consultation's current measures ("Datos", a dataset of the
// caller, at the age it gives them) as further points, in the band of "EdadMM"; printed
// with "CLINICALHISTORYFORMSGR". Shown modally; hands nothing back.
//
//   StringList p{"HistoriaId=12", "EdadMM=24"};
//   p.addObject("Datos", tbDatoGrf);
//   p.add("GraficaId=1");
#include "health/clinicalhistoryforms/ClinicalHistoryGrowthCharts.h"

class TfrmClinicalHistoryFormsMen5Grfc : public ClinicalHistoryGrowthCharts {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsMen5Grfc(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    int FGraficaId = 0;
};
