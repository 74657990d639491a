#pragma once
// "Gráficas de Control Prenatal" of one chart: the chart the prenatal control asks for
// ("GraficaId" 0 body-mass index, 1 uterine height, 2 weight gain, 3 blood pressure)
// drawn from the patient's history in the programme ("HistoriaId", "progpypId",
// "FTipoConsId") with the control's current measures ("Datos", a dataset of the caller)
// as further points; printed with "PREVENTIONFORMSCPN". Shown modally; hands nothing back.
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalCharts.h"

class TClientDataSet;

class TfrmClinicalHistoryFormsP3Gr : public ClinicalHistoryPrenatalCharts {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsP3Gr(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Every row of the caller's measures as a control of the chart, its mean arterial
    // pressure computed.
    static void InsertarPunto(TClientDataSet& ATarget, TClientDataSet& ASource);

    int FProgPypId = 0;
    int FTipoConsId = 0;
    int FGraficaId = 0;

protected:
    // The chart of another generation of the control, which draws the body-mass index
    // (chart 0) alone.
    TfrmClinicalHistoryFormsP3Gr(QObject* AOwner, const QString& AClassName, bool AOnlyBodyMass);

private:
    bool FOnlyBodyMass = false;
};
