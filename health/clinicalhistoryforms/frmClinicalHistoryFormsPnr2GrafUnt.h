#pragma once
// "Gráficas de Control Prenatal" of one chart of a control of form type 117: the
// body-mass index for the gestational age ("GraficaId" 0; any other number shows no
// chart) from the patient's history in the programme with the control's measures
// ("Datos": FechaReg, Peso, Talla, ParamId, IMC) as further points.
#include "health/clinicalhistoryforms/frmClinicalHistoryFormsP3GrUnt.h"

class TfrmClinicalHistoryFormsPrn2Graf : public TfrmClinicalHistoryFormsP3Gr {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsPrn2Graf(QObject* AOwner = nullptr);
};
