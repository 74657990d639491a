#pragma once
// "Salida de Hospitalización": the exit from hospitalization (opened by the hospitalization order), a stay exit (StayExitForm.h).
#include "health/patientadmission/StayExitForm.h"

class TfrmPatientAdmissionSHsp : public TStayExitForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionSHsp(QObject* AOwner = nullptr);
};
