#pragma once
// "Salida de U. C. I.": the exit from intensive care (opened by the intensive-care order), a stay exit (StayExitForm.h).
#include "health/patientadmission/StayExitForm.h"

class TfrmPatientAdmissionSUci : public TStayExitForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionSUci(QObject* AOwner = nullptr);
};
