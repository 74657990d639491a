#pragma once
// "Sala de Observación": the order that sends an admitted patient to the observation room.
// A stay order (StayOrderForm.h) with its row of differences.
#include "health/patientadmission/StayOrderForm.h"

class TfrmPatientAdmissionObsv : public StayOrderForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionObsv(QObject* AOwner = nullptr);
};
