#pragma once
// "Gráficas de Crecimiento y desarrollo" of a history: the five growth charts of a child
// ("HistoriaId": weight for age, length for age, weight for length, BMI and head
// circumference) in the bands of "EdadMM", each with a page of the points it plots,
// under the patient's identification, name, sex and age; printed with
// "PREVENTIONFORMSGR". Opened docked by the under-five consultation's "Gráficas C y D";
// hands nothing back.
#include "health/clinicalhistoryforms/ClinicalHistoryGrowthCharts.h"

class TfrmClinicalHistoryFormsMen5Grfs : public ClinicalHistoryGrowthCharts {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsMen5Grfs(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
};
