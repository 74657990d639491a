#pragma once
// "Gráficas de Control Prenatal" of one control: the pregnancy's weight gain, uterine
// height, mean arterial pressure and body-mass index for the gestational age, each with
// the controls it plots, under the patient's header; printed with
// "CLINICALHISTORYFORMSCPN". Opened with "HistoriaId", "IngresoId" and "NovedadId".
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalCharts.h"

class TfrmClinicalHistoryFormsP3Gf : public ClinicalHistoryPrenatalCharts {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsP3Gf(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    int FIngresoId = 0;
    int FNovedadId = 0;
    // The position, counted back from the last point, of the body-mass bands' names.
    int FCant = 0;

protected:
    // The same charts of another generation of the control.
    TfrmClinicalHistoryFormsP3Gf(QObject* AOwner, const QString& AClassName, std::span<const PrenatalChart> ACharts);
};
