#pragma once
// The attention an allied-health professional gives to one ordered procedure item,
// session by session: the member's assessment pages, the page " Evoluciones " with the
// ordered item and its sessions, and " Valoración Final ". Each session is recorded in a
// modal session dialog (another form, opened by library and class name) that hands back
// the one-row object "Atencion"; the form saves it at once (guardarNovedadItemProc) and
// puts the saved row in its list. The attention itself is saved with "Aceptar"
// (guardarNovedadConsulta), and may be saved with every field empty.
//
// A member is one row of ProcedureMember and the layout of its assessment pages:
//
//   const ProcedureMember kFite{.className = "TfrmSpecialtyRecordFormsFite", .caption = "Fisioterapía",
//                               .defaultFormId = 137, .reportCode = "PATIENTADMISSIONFITE", ...};
//   class TfrmSpecialtyRecordFormsFite : public ProcedureAttentionForm { ... createDataModule() ... };
#include "health/formengine/CareEventForm.h"
#include "health/formengine/procedure/ProcedureSessions.h"

#include <span>

class GridView;
class TDataSource;
struct LayoutRow;

struct ProcedureMember {
    const char* className;
    const char* caption;
    int defaultFormId;
    const char* reportCode;
    // The record in the edit-time lock's message; nullptr: the psychology rule (the
    // lock counted from the time of care, lifted by "ACT" and in an admission of
    // service type "E"), and the opening time is not kept for the data module's lock.
    const char* lockNoun;
    const char* sessionLibrary;
    const char* sessionClass;
    // The order ("NovedadIn", "ItemId") goes with the opening call, and the sessions
    // page stays disabled until the attention has been saved once.
    bool orderInOpening = false;
    bool summaryPage = true;       // "Resumen Atención" in view mode
    bool finalAssessment = true;   // the page " Valoración Final "
    // Caregiver sessions: their texts are read into the caregiver fields and the grid
    // shows the summary (ResultadoCalc).
    bool caregiverSessions = false;
    // A speech-therapy diagnosis box (DiagnosticoPpal with NomDiagnosticoPpal).
    bool diagnosis = false;
};

// The member's table on the care-event template: getParamsProcNovedad,
// getNovedadDataConsulta, guardarNovedadConsulta, getNovedadConsultaImpr; the rights
// "DSG", "PRN", "MED", "MES" and "ACT" on "PATIENTADMISSION.BPL".
CareEventSpec procedureAttentionSpec(const ProcedureMember& AMember);

class ProcedureAttentionForm : public CareEventForm {
    Q_OBJECT
public:
    ProcedureAttentionForm(const CareEventSpec& ASpec, const ProcedureMember& AMember, std::span<const LayoutRow> APages,
                           QObject* AOwner);
    ~ProcedureAttentionForm() override;

    const ProcedureMember& member() const { return FMember; }

    void setIniParams() override;
    void ModificarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    // "Nuevo Evolución" (0) and "Modificar Evolución" (1): the session dialog, modal.
    void acNuevoEvlExecute(int ATag);
    bool acNuevoEvlEnabled() const;
    bool acEditarEvlEnabled() const;
    // The dialog's results: the session saved and put in the list (nothing when cancelled).
    void EvolucionEditFinish(QObject* Sender, StringList& AParams);
    // A caregiver session row: its fields read from its Resultado, and ResultadoCalc.
    static void tbDetalleBeforePost(TClientDataSet& ADetalle);

    Action* acNuevoEvl = nullptr;
    Action* acEditarEvl = nullptr;
    TabSheet* tsEvolucion = nullptr;
    TabSheet* tsValoracionFin = nullptr;
    Label* lbNombreProc = nullptr;
    Label* lbDescripcion = nullptr;
    Label* lbCantidad = nullptr;
    Label* lbEjecutado = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDetalle = nullptr;

protected:
    void beforeOpeningCall() override;
    void afterOpeningCall() override;

private:
    void buildSessionsPage();
    void buildFinalPage();
    void setSessionsEnabled(bool AEnabled);

    const ProcedureMember& FMember;
    ProcedureSessions::Page FSesiones;
};
