#pragma once
// "Salida de Observación": the exit from the observation room (opened by the observation order), a stay exit (StayExitForm.h).
#include "health/patientadmission/StayExitForm.h"

class TfrmPatientAdmissionSObs : public TStayExitForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionSObs(QObject* AOwner = nullptr);
};
