#pragma once
// "Nomograma" of a control of form type 117: the module's nomogram of weight for height.
#include "health/clinicalhistoryforms/frmClinicalHistoryFormsP3NoUnt.h"

class TfrmClinicalHistoryFormsPrn2Norm : public TfrmClinicalHistoryFormsP3No {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsPrn2Norm(QObject* AOwner = nullptr);
};
