#pragma once
// "Hospitalización": the order that sends an admitted patient to hospitalization.
// A stay order (StayOrderForm.h) with its row of differences.
#include "health/patientadmission/StayOrderForm.h"

class TfrmPatientAdmissionHosp : public StayOrderForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionHosp(QObject* AOwner = nullptr);
};
