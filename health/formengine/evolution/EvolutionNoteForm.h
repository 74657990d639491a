#pragma once
// The physician's evolution note of an admission, as the clinical modules carry it: the
// subjective and objective findings, analysis and plan, the diagnostic impression and a
// phase, the vital signs with the body-mass index and the mean arterial pressure, and the
// four coded diagnoses. A member is one table row (evolutionNoteSpec) and its data module:
//
//   const CareEventSpec kEvol = evolutionNoteSpec({.className = "TfrmSpecialtyRecordFormsEvol"});
//   class TfrmSpecialtyRecordFormsEvol : public EvolutionNoteForm { ... createDataModule() ... };
//
// What every note does over the care-event template:
//  - a new note starts from the admission's rows and, while it has no diagnosis of its
//    own, takes the consultation's four diagnoses and their type; the last vital signs
//    are copied into its editors;
//  - only its author may modify it, whatever the user's rights; once the company's edit
//    time has passed since its last change it is locked, except in an admission of the
//    exempt service type;
//  - the saved record's FormId titles the first page (10, 15, 16);
//  - the three long texts need six characters with three letters each.
#include "health/formengine/CareEventForm.h"

#include <span>

struct LayoutChange;
struct LayoutRow;

struct EvolutionNoteTexts {
    const char* className;
    const char* caption = "Evolución Médica";
    // The program the rights are asked on; the library the edit copy is opened under.
    const char* library = "PATIENTADMISSION.BPL";
    int defaultFormId = 10;
    const char* reportCode = "PATIENTADMISSIONEVOL";
    // The record in the edit-time lock's message.
    const char* lockNoun = "Evoluciones";
};

// getParamsFormSalida, getNovedadDataForm, guardarEvolucion, getNovedadImpr; the rights
// "MED", "DSG" and "MES"; the four diagnoses checked without a notice.
CareEventSpec evolutionNoteSpec(const EvolutionNoteTexts& ATexts);

// The note's pages: " Evolución Médica " (vital signs, phase, the six texts) and
// " Diagnóstico " (finality, external cause, the four diagnoses).
std::span<const LayoutRow> evolutionNoteLayout();

// How a member's note differs from the specialty's one, besides its table (a member whose
// table has save checks runs those, the rule "minimoTexto" checking the concept's text).
struct EvolutionNoteVariant {
    std::span<const LayoutRow> layout{};         // empty: evolutionNoteLayout()
    std::span<const LayoutChange> changes{};     // over the layout
    const char* modifyFocus = "HallazgosSub";    // focused in modify mode
    const char* lockExemptService = "E";         // no edit-time lock in this service type ("": none)
    bool newRecordIdZero = true;                 // "Operacion=0" forces the record id to 0
    // The last vital-sign reading ("SignosVitales") in a new record: none; every value
    // that is not null; the weight above 0, the height with the index while the height is
    // above 0 and the rest always; every value as it is, zeros too.
    enum class Signs { None, Measured, Positive, AsRecorded };
    Signs signs = Signs::Measured;
    bool zeroMeasures = false;                   // a new record's rates, temperature and pressures start at 0
    bool captionByFormId = true;                 // the first page titled by the form type (10, 15, 16)
    bool plainHeader = false;                    // the patient header without the differential approach
    const char* summaryCaption = "Resumen Atención";   // the view's record page
    const char* summaryDate = "Fecha  de la Atención :";
    bool copyBar = false;                        // a new record shows the bar with the copy alone
};

class EvolutionNoteForm : public CareEventForm {
    Q_OBJECT
public:
    // Builds the pages of ALayout (the note's own when empty) and binds the calculators.
    EvolutionNoteForm(const CareEventSpec& ASpec, QObject* AOwner, std::span<const LayoutRow> ALayout = {});
    // A member with its own differences (AVariant lives as long as the form).
    EvolutionNoteForm(const CareEventSpec& ASpec, const EvolutionNoteVariant& AVariant, QObject* AOwner);
    ~EvolutionNoteForm() override;

    const EvolutionNoteVariant& variant() const { return FVariant; }

    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;
    // The concept's text refusal of VerificarMinimoTexto ("" when the text passes).
    static QString minimoTextoError(const QString& AText, int n);

    // A text shorter than 6 characters: "El texto especificado debe tener al menos <n>
    // caracteres"; fewer than 3 ASCII letters: "El texto especificado no es válido.
    // Verificar la cantidad de caracteres". Raised on the control, which takes the focus.
    static void VerificarMinimoTexto(QWidget* AMemo, int n);
    // The current reading of "SignosVitales" into the vital-sign editors.
    void CargarSignosVitales();
    // The service type an admission is exempt from the edit-time lock in.
    static QString lockExemptServiceType() { return QStringLiteral("E"); }

protected:
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void memberDefaults() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    void buildNote(std::span<const LayoutRow> ARows, std::span<const LayoutChange> AChanges);
    const EvolutionNoteVariant& FVariant;
};
