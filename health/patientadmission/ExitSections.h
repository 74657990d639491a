#pragma once
// What the module's exit records share (the discharge order and the stay exits): the
// exit's diagnoses with its purpose, external cause and date, and the group "Condición
// de Salida" (where the patient goes, alive or deceased, and the details of each), with
// the checks of the time of death. Each control is named as its variable in "DatosForm".
#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

class CheckBox;
class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QGridLayout;
class QGroupBox;
class QStackedWidget;
class QWidget;
class TextEdit;
class TimeEdit;

namespace ExitSections {

// The exit's diagnoses (a principal one and three related, codes in upper case with the
// labels of their names), the principal one's type, purpose and external cause, and the
// exit's date and hour.
struct Diagnoses {
    LookupComboBox* DiagnosticoSal = nullptr;
    Label* NomDiagnosticoSal = nullptr;
    LookupComboBox* DiagnosticoSal1 = nullptr;
    LookupComboBox* DiagnosticoSal2 = nullptr;
    LookupComboBox* DiagnosticoSal3 = nullptr;
    Label* NomDiagnosticoSal1 = nullptr;
    Label* NomDiagnosticoSal2 = nullptr;
    Label* NomDiagnosticoSal3 = nullptr;
    ImageComboBox* TipoDiagnosticoSal = nullptr;
    ImageComboBox* FinalidadConsulta = nullptr;
    ImageComboBox* CausaExtConsulta = nullptr;
    DateEdit* FechaSalida = nullptr;
    TimeEdit* FechaSalidaHora = nullptr;
};

// The rows of the diagnoses, added to AGrid from its row 0, each with its caption (the
// purpose before the cause, or after it with ACauseFirst). The date's Tag is 1, the
// others' 2.
Diagnoses addDiagnoses(QWidget* AParent, QGridLayout* AGrid, bool ACauseFirst = false);

// The group "Condición de Salida": the destination (the items given, "Caption" and
// value), the condition ("Vivo (a)" 1, "Paciente Fallecido" 2) and under them the
// notebook nbCondicion: page 0 empty, page 1 the marks "Discapacitado" and "Fugado"
// ("SI" / "NO"), page 2 the cause of death with its name label, the death certificate
// (upper case) and the date and hour of death. Every control's Tag is 2.
struct Condition {
    QGroupBox* gbCondicion = nullptr;
    QGridLayout* grid = nullptr;   // the group's rows: destination 0, condition 1, notebook 2
    ImageComboBox* DestinoSalida = nullptr;
    ImageComboBox* CondicionSalida = nullptr;
    QStackedWidget* nbCondicion = nullptr;
    CheckBox* SalidaDiscapacitado = nullptr;
    CheckBox* SalidaFugado = nullptr;
    LookupComboBox* CausaMuerte = nullptr;
    Label* NomCausaMuerte = nullptr;
    TextEdit* CertificadoDef = nullptr;
    DateEdit* FechaDefuncion = nullptr;
    TimeEdit* FechaDefuncionHora = nullptr;
};
Condition addCondition(QWidget* AParent, const QList<std::pair<QString, QString>>& ADestinos);

// The notebook's page for the chosen condition (1 alive, 2 deceased; 0 with none).
void showCondition(const Condition& ACondition);
// Whether the chosen condition is the death's.
bool deceased(const Condition& ACondition);
// Empties the death's details (cause and its name, certificate, date and time): what
// was typed for a death the user took back is not the exit of a living patient.
void clearDeath(const Condition& ACondition);

// A date box plus an hour:minute box as one date-time; the zero date-time when the
// date is empty.
QDateTime joined(DateEdit* ADate, TimeEdit* ATime);

// The death's checks, once "Paciente Fallecido" is chosen: its date required, not
// earlier than AEarliest nor later than 12 hours after AServerTime (either limit skipped
// when invalid), and its cause required. Each refusal focuses the control.
void checkDeath(const Condition& ACondition, const QDateTime& AEarliest, const QDateTime& AServerTime);

} // namespace ExitSections
