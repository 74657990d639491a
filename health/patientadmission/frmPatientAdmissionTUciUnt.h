#pragma once
// "U. C. I.": the order that sends an admitted patient to intensive care; the server keeps it
// with the observation orders, marked as intensive care ("TipoSerOt" "I").
// A stay order (StayOrderForm.h) with its row of differences.
#include "health/patientadmission/StayOrderForm.h"

class TfrmPatientAdmissionTUci : public StayOrderForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionTUci(QObject* AOwner = nullptr);
};
