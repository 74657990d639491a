#pragma once
// "Salida de Sala de Parto": the note of a woman's exit from the delivery room with its
// date and hour (kept as two values of the event's form data). The delivery-room order
// opens it modally with its own event as "NovedadIn" and the hub's finish callback; on
// accept it saves without further checks and hands back "Novedad" then "Operacion". The
// episode hub shows a recorded exit read-only. No rights, no printing.
#include "health/formengine/CareEventForm.h"

class DateEdit;
class Memo;
class TimeEdit;

class TfrmPatientAdmissionSPrt : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionSPrt(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionSPrt() override;

    void ModificarRegistro() override;
    void ConsultarRegistro() override;

    TabSheet* tsNota = nullptr;
    Memo* NotaSalidaVal = nullptr;
    DateEdit* FechaSalida = nullptr;
    TimeEdit* FechaSalidaHora = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void memberDefaults() override;
};
