#pragma once
// "Gráficas de Control Prenatal" of a control of form type 117: the four charts of the
// pregnancy as the current control's, the uterine height on its own axes (12 to 42
// weeks, 6 to 36 cm). Opened with "HistoriaId", "IngresoId" and "NovedadId".
#include "health/clinicalhistoryforms/frmClinicalHistoryFormsP3GfUnt.h"

class TfrmClinicalHistoryFormsPrn2Gfca : public TfrmClinicalHistoryFormsP3Gf {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsPrn2Gfca(QObject* AOwner = nullptr);
};
