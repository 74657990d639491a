#pragma once
// The frame of the care-route record forms (the adult record now; the youth, old-age
// and scale forms take the same frame with their own rows): the care-event template with
// what the care routes add to it.
//
//  - the member's row (CareRouteMember) besides its CareEventSpec: the map pages, the
//    measures required unless vital signs are not taken, the checks after them, and
//    whether the server's field rules ("CamposForm") are enforced;
//  - the ecomap and genogram editors docked as pages just before the record's last page,
//    driven by the page protocol (SubFormProtocol.h): enabled for new and modified
//    records, disabled in view, their content kept in the hidden memos "ecomapa" and
//    "FamilioGrama" so that it travels with the record's name/value rows;
//  - a new record pre-filled from the admission's care programme (getProgramaPyPIngreso:
//    the programme's purpose, cause and diagnosis, the patient's earlier answers, the
//    patient's own data), the date of a first-time consultation;
//  - the examination grid (tbFisico: one row per body zone from "Zonas", "SI"/"NO") and
//    the laboratory grid (tbLaboratorio from "Laboratorio", an editor per row by data
//    type, the results checked against their dates);
//  - the occupation, city and neighbourhood look-ups;
//  - the print with the ecomap's picture in the report object "ecomapa".
#include "health/formengine/CareEventForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/grids/LabResultsGrid.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class GridView;
class TDataSource;
class TTCPClient;
class TdmCareRouteForms;
class FormDock;

// A required value checked by the frame ("Peso" with its message).
struct CareRouteCheck {
    const char* control;
    const char* message;
    bool belowZero = false;   // measures: refused only below 0 (0 is a value)
};

struct CareRouteMember {
    const char* ecoMapaTab = nullptr;        // the map pages' captions; nullptr: none
    const char* familioGramaTab = nullptr;
    // Measures that must be above 0 unless "SinSignos" is "SI", then the values that
    // must be given, checked after the table's required ones.
    std::span<const CareRouteCheck> measures{};
    std::span<const CareRouteCheck> requiredAfter{};
    bool fieldRules = true;                  // the server's "CamposForm" rows are enforced
    const char* firstVisitControl = nullptr; // set to the opening date for a first-time consultation
    bool carryOver = true;                   // a new record takes the patient's earlier answers ("HistoriaData")
    bool controlsOnLoad = false;             // a saved record's reply brings the programme's controls again
    bool programmeOfItem = true;             // the programme's call names the event and item ("NovedadId", "ItemId")
    bool labChecked = true;                  // the laboratory rows' results and dates are checked on saving
};

// The table of a care-route record: "Ingreso", "Novedad", "CamposForm", "Empresa",
// "Zonas", "Laboratorio", "ProgramaPyP", "CausaExt", "Finalidad", "FechaSys" from the
// opening call (IngresoId, NovedadId, FormId); the record with "Fisico" and "Laboratorio"
// beside "DatosForm"; the rights "DSG", "MED" and "ACT" of "PATIENTADMISSION.BPL".
struct CareRouteTexts {
    const char* className;
    const char* caption;
    int defaultFormId;
    const char* openMethod;
    const char* loadMethod;
    const char* saveMethod;
    const char* reportCode;
    const char* editLibrary;   // the edit copy's library
    const char* lockNoun;      // the record in the edit-time lock's message
    const char* focusControl;
    bool autosave;
};
CareEventSpec careRouteSpec(const CareRouteTexts& ATexts, std::span<const SaveCheck> AChecks);

// The required value the youth, old-age, preconception and childhood records check first:
// the consultation's reason ("MotivoConsulta").
std::span<const SaveCheck> careRouteReasonChecks();
// The measures the youth family's records (youth, old age, preconception) ask above 0
// unless the vital signs are not taken: weight, height, heart and breathing rates and the
// waist ("PerAbdominal").
std::span<const CareRouteCheck> youthFamilyMeasures();
// The measures the childhood and adolescent records ask above 0 unless the vital signs
// are not taken: weight, height, temperature, heart and breathing rates, waist and wrist.
std::span<const CareRouteCheck> childhoodMeasures();
// The blood pressure they ask from 15 years (the condition "quince") unless the vital
// signs are not taken: the systole, then the diastole.
std::span<const SaveCheck> childhoodPressureChecks();

// The checks the preconception and childhood records run after the patient and her
// family (patientAndFamilyChecks): the consultation's finality, external cause,
// main diagnosis and its type, then the family history assessed (the rule "familiares",
// on "EnferMentalesFam").
std::span<const SaveCheck> careRouteCodingChecks();

class CareRouteRecordForm : public CareEventForm {
    Q_OBJECT
public:
    CareRouteRecordForm(const CareEventSpec& ASpec, const CareRouteMember& AMember, QObject* AOwner);
    ~CareRouteRecordForm() override;

    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    // Both under the member's answer holds (holdAnswers): pre-filled answers, a draft and a
    // saved record arrive as they were given.
    void doCreateForm(StringList& AParams) override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;
    // The patient's label; for an admission of a care programme, the purpose and the
    // external cause open only while they differ from the programme's.
    void MostrarDatosForm() override;

    // The map editors (nullptr for a member without maps).
    TfrmBase* FFrmEcoMapa = nullptr;
    TfrmBase* FrmFamiloGrama = nullptr;
    void setEcoMapaEnabled(bool AFlag);
    void setFamilioGramaEnabled(bool AFlag);
    // The editors' content into the hidden memos / the memos' content into the editors.
    void getEcoMapaValue();
    void getFamilioGramaValue();
    void setEcoMapaValue();
    void setFamilioGramaValue();
    // The ecomap as the printed picture (1000 x 700).
    QImage RecuperarImagenEcomapa();

    // The server's required fields, in the rows' order (names without regard to case).
    void ValidarCamposForm();
    // Each laboratory row: a result needs its date and a date its result; no date after
    // the admission's entry nor before the birth.
    void ValidarLaboratorio();
    // The neighbourhoods of a city into "Barrio" (nothing for an empty code).
    void CargarBarrios(const QString& ACiudadId);

    TdmCareRouteForms* dmCareRoute() const;
    // The record is open and not viewed: a value changed from here on is the user's (or
    // a rule's), not one being loaded.
    bool typingOpen() const { return formReady() && FOperation != rcCon; }
    int FTipoConsId = 0;
    GridView* tvFisico = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvControl = nullptr;   // the programme's earlier controls; nullptr: none
    LabResultsGrid* FLab = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void beforeReportOutput(report::Report& AReport) override;

    // Builds the examination grid into `AHost` (a group of the member's layout) and the
    // laboratory grid into `ALabHost` (nullptr: the record has none); once the pages are built.
    void buildGrids(QWidget* AHost, QWidget* ALabHost);
    // The read-only grid of the programme's earlier controls ("HistoriaPyPCtl") into
    // `AHost`: date, admission (a double click on it opens that admission), professional,
    // name and speciality; bound to the data module's rows when the opening ends.
    void buildControlsGrid(QWidget* AHost);
    // Further results of the saved record's reply, read by the member in the same call.
    virtual void readLoadReply(TTCPClient& ACall) { (void)ACall; }
    // The member's own checks, after the required values and measures and before the
    // server's field rules.
    virtual void ValidarDatosMiembro() {}
    // The member's answer rules and scores, their handlers held while a record's values
    // load (none by default).
    [[nodiscard]] virtual std::vector<LoadHold> holdAnswers() { return {}; }
    // The occupation, city and diagnosis look-ups as the user leaves each code.
    void bindLookups();

private:
    void dockMaps();
    void ConfigurarDiagnostico(TClientDataSet& APrograma);

    const CareRouteMember& FMember;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsLaboratorio = nullptr;
    TDataSource* dsControl = nullptr;
    std::unique_ptr<FormDock> FEcoDock;
    std::unique_ptr<FormDock> FGramaDock;
    std::optional<LabResultsGrid::Preparing> FLabLoading;
    class TFindCont* FFindCont = nullptr;
};
