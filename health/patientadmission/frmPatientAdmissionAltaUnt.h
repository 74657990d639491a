#pragma once
// "Salida sin Valoración (Triage)": records that a patient left before being assessed
// (a note and the exit date and time, kept as the event's form data), shows a recorded
// exit (read-only in view mode) and lets an entitled user reverse it ("Cancelar
// Salida": any exit with "CSL", one's own of the last day with "SLD"). The episode hub
// opens it modally; on accept it hands back the event row ("Novedad") and the form's
// operation, after a reversal "Operacion" = deleted. The server checks the note and
// the date; a refusal leaves the form open with what was typed.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class Action;
class ActionList;
class DateEdit;
class Memo;
class QPushButton;
class QWidget;
class TdmPatientAdmission;
class TimeEdit;
class ToolBar;

class TfrmPatientAdmissionAlta : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionAlta(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionAlta() override;

    void doCreateForm(StringList& AParams) override;

    void btAceptarClick();
    void acCancelarExecute();
    bool acCancelarEnabled() const;

    int FOperation = 0;
    int FIngresoId = 0;
    int FNovedadId = 0;
    int FFormId = 14;
    int FUsuarioId = 0;
    bool FCancelarSal = false;   // "SLD": reverse one's own exit of the last day
    bool FCancelarOtr = false;   // "CSL": reverse any exit
    TdmPatientAdmission* dmLocal = nullptr;

    ActionList* acManager = nullptr;
    Action* acCancelar = nullptr;
    ToolBar* bmSalida = nullptr;
    Memo* NotaSalidaVal = nullptr;
    DateEdit* FechaSalida = nullptr;
    TimeEdit* FechaSalidaHora = nullptr;
    QWidget* pnAceptar = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
