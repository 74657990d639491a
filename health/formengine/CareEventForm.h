#pragma once
// The care-event form template: the base of every form that records one clinical event
// of an admission, driven by the member's CareEventSpec (CareEventSpec.h).
//
// What the template builds, by the names the members' code and tests use:
//   pnDatos         everything below the bars; fills the form in view mode
//   pcAtencion      the member's pages (addPage), then tsAtencion " Registro " (view mode
//                   only): dbNombreRsp (NombreRsp), dbNombreUsr (PersonalNom), btResponsable
//   pnAceptar       lbPaciente, btAceptar "Aceptar", btCerrar "Cancelar" (new and modify)
//   pnMenu          the bar mnAtencion "Atención" (view mode): the table's toolbar, with
//                   btEditar for acEditar and btImprimir (print, preview, design)
//   mnHistoria      the bar "Historia" (new and modify): btHistoria "Historia Clínica"
//                   (acHistoria, acLaboratorio) and btnCopiarUltCns (acCopiarUltEvol)
//   dbHoraAtn       the attention date-time (FechaAtn of the record row through dsNovedad);
//                   the member places it among its controls
//   actions         acEditar, acImprimir (Tag 0), acPreliminar (1), acDiseno (2),
//                   acImpOrden (0), acPrelOrden (1) (the orders' print, with the table's
//                   ordersReportCode), acResponsable, acHistoria, acLaboratorio,
//                   acCopiarUltEvol in acManager
// A member derives, passes its table, builds its pages in its constructor (addPage, its
// own actions through addAction) and overrides the hooks below; the steps themselves
// keep the names the clinical forms use (CrearRegistroNuevo, ModificarRegistro, ...),
// virtual so that a member may extend one (calling the template's first).
//
// Results handed back: after a save, "Operacion=<mode>" then the object line "Novedad"
// (the saved row, in tbTrabajo), each as the table names them; cancel hands back nothing.
//
// Drafts: a member whose table says `autosave` keeps a new record as a draft on the
// workstation (DraftAutosave: written every 5 seconds, taken up by the next new record of
// that admission and form type over its pre-filled values, deleted by a successful save).
//
// Marks: the "Valorado" marks the member adds (AssessedSections::addMark) that are marked
// go with the record's name/value rows when it is saved (and with its draft), and a
// saved record (or a draft) loaded marks them again; when they show stays the member's.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/common/PersonalDataLookups.h"
#include "health/formengine/CareEventSpec.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Action;
class ActionList;
class ClinicalDataModule;
class DateTimeEdit;
class DraftAutosave;
class Label;
class PageControl;
class QPushButton;
class QToolButton;
class QWidget;
class RecordLayout;
class SaveChecks;
class TClientDataSet;
class TDataSource;
class TTCPClient;
class TFindHosp;
class TabSheet;
class ToolBar;
namespace report {
class Report;
}

class CareEventForm : public TfrmBase {
    Q_OBJECT
public:
    CareEventForm(const CareEventSpec& ASpec, QObject* AOwner);
    ~CareEventForm() override;

    const CareEventSpec& spec() const { return FSpec; }

    void doCreateForm(StringList& AParams) override;

    // --- The template's steps ---
    virtual void setIniParams();
    void VerificarPermisos();
    void VerificarEstadoNovedad();
    virtual void CrearRegistroNuevo();
    virtual void ModificarRegistro();
    virtual void ConsultarRegistro();
    virtual void MostrarDatosForm();
    virtual void CargarDatosForm();
    // The table's save checks (CareEventSpec::checks) with the member's conditions and
    // rules (saveCheckConditions).
    virtual void ValidarDatosEntrada();
    void btAceptarClick();
    void btCerrarClick();
    void acEditarExecute();
    bool acEditarEnabled() const;
    virtual void AtencionEditFinish(QObject* Sender, StringList& AParams);
    void acResponsableExecute();
    bool acResponsableEnabled() const;
    void acImprimirExecute(int ATag);
    void acImpOrdenExecute(int ATag);
    void acCopiarUltEvolExecute();
    // The check of a typed diagnosis code (ACombo is one of the table's diagnosis boxes):
    // "" when accepted, else the editor's error text. Never raises.
    QString DiagnosticoPpalPropertiesValidate(QWidget* ACombo, const QString& AText);

    // --- State ---
    ClinicalDataModule* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    int FNovedadIn = 0;
    int FItemId = 0;
    int FFormId = 0;
    int FUsuarioId = 0;
    TRecOperation FOperation = rcAdd;
    QDateTime FFechaIni;
    bool FHistorico = false;
    // The answer of a right the table asks ("ACT", "SLD"...); false when not asked.
    bool right(const QString& AOption) const { return FRights.value(AOption); }
    // The data module's dataset of that name (raises naming it when missing).
    TClientDataSet* dataset(const QString& AName) const;
    // The admission's name/value rows read for a new record (getIngresoData).
    TClientDataSet* tbDatosIngreso = nullptr;

    // --- Controls ---
    ActionList* acManager = nullptr;
    Action* acEditar = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    Action* acImpOrden = nullptr;
    Action* acPrelOrden = nullptr;
    Action* acResponsable = nullptr;
    Action* acHistoria = nullptr;
    Action* acLaboratorio = nullptr;
    Action* acCopiarUltEvol = nullptr;
    ToolBar* mnHistoria = nullptr;
    QToolButton* btHistoria = nullptr;
    QToolButton* btnCopiarUltCns = nullptr;
    QWidget* pnMenu = nullptr;
    ToolBar* mnAtencion = nullptr;
    QToolButton* btEditar = nullptr;
    QToolButton* btImprimir = nullptr;
    QToolButton* btImpOrden = nullptr;
    QWidget* pnDatos = nullptr;
    PageControl* pcAtencion = nullptr;
    TabSheet* tsAtencion = nullptr;
    Label* dbNombreRsp = nullptr;
    Label* dbNombreUsr = nullptr;
    QToolButton* btResponsable = nullptr;
    QWidget* pnAceptar = nullptr;
    Label* lbPaciente = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;
    DateTimeEdit* dbHoraAtn = nullptr;
    TDataSource* dsNovedad = nullptr;
    // The draft of a new record, when the member keeps one.
    DraftAutosave* FSaver = nullptr;

protected:
    // --- Hooks of the member's content ---
    // The form's own data module (a ClinicalDataModule the form owns).
    virtual ClinicalDataModule* createDataModule() = 0;
    // The member's own lines of the opening parameters (after the template's).
    virtual void readMemberParams(const StringList& AParams) { (void)AParams; }
    // Just before the opening call; after its results are read, before the mode's step.
    virtual void beforeOpeningCall() {}
    virtual void afterOpeningCall() {}
    // The care programme's row of a new record (CarePrefill::ProgramDefaults).
    virtual void memberProgramDefaults(TClientDataSet& APrograma) { (void)APrograma; }
    // The member's defaults of a new record (CarePrefill::MemberDefaults).
    virtual void memberDefaults() {}
    // Rights beyond the table (after it), for actions governed by more than one right.
    virtual void memberRights() {}
    // A saved record's name/value rows as they arrive, before they go into the controls
    // (the lists a stored value is chosen from).
    virtual void beforeLoadingValues(TClientDataSet& ARows) { (void)ARows; }
    // After the record's name/value rows are built, before the save call.
    virtual void beforeSave() {}
    // The record is open and shown: its values changed from here on are the user's (or
    // a rule's), no longer the ones loaded.
    bool formReady() const { return FReady; }
    // The named conditions and rules the member's save checks use.
    virtual void saveCheckConditions(SaveChecks& AChecks) { (void)AChecks; }
    // A save or print parameter of kind Member; QVariant::fromValue(nullptr) leaves it
    // out of the call (a parameter sent only in some cases).
    virtual QVariant memberValue(const QString& AName) const;
    // The member's further calls before the record prints (the datasets it binds are
    // the table's reportDataSets).
    virtual void beforePrint() {}
    // The loaded and bound report, before it is prepared for print or preview (the
    // pictures the member draws itself).
    virtual void beforeReportOutput(report::Report& AReport) { (void)AReport; }

    // --- Helpers for members ---
    // The view's page " Registro " as the consultations show it: its caption, "Registrado
    // Por :" and the attention's date and time (dbFechaAtn, captioned ADateCaption) under
    // the two names.
    void useSummaryPage(const QString& ACaption, const QString& ADateCaption = QStringLiteral("Fecha  de la Atención :"));
    // Prints the record with another design and datasets (Tag 0 prints, 1 previews, 2
    // designs): the table's print call, then, with AMemberSteps, beforePrint().
    void printRecord(const QString& ACode, const SpecList<CareReportData>& ADataSets, int ATag, bool AMemberSteps);
    // The admission's clinical-history notes of that kind (getNotaclinicaIngreso) into
    // the data module's "tbNotas" (which the member adds), for a record printing them.
    void loadAdmissionNotes(int ATipoNovId = 19);
    // The consultations' traffic-accident attention print "PATIENTADMISSIONSOAT" (Tag 0
    // prints, 1 previews, 2 designs): the table's print call, then Ingreso, Empresa,
    // Novedad, Atencion and Detalle.
    void printSoat(int ATag);
    // The patient's growth charts of the prevention programmes, stacked on the current tab.
    void openPreventionCharts();
    // A page of pcAtencion, before " Registro ".
    TabSheet* addPage(const QString& AName, const QString& ACaption);
    // The pages of a record's layout table, built into pcAtencion before " Registro ".
    void buildPages(const RecordLayout& ALayout);
    // An action of the form's list with an image of the session's list (by name).
    Action* addAction(const QString& AName, const QString& ACaption, const QString& AImage = QString(), int ATag = 0);
    // The record's order lines (getPlanManejoDetImpr) into tbDetalle with each row's
    // NombreCalc, indexed "NovedadId;GrupoSerId", and the reply's "Empresa" into
    // tbEmpresa; the rows' hook is taken off again whatever the call does.
    void loadOrderLines();
    // Runs one pre-filling step (members that write their own order of steps).
    void prefillStep(CarePrefill AStep);
    // The care programme of a new programme visit (getProgramaPyPIngreso with
    // "IngresoId", and with AOfItem "NovedadId" = FNovedadIn and "ItemId"): its row into
    // tbPrograma, the patient's row "Historia" into tbTrabajo and the name/value rows of
    // the patient's previous record "HistoriaData" into tbDatosForm, indexed by NombreVar.
    // A result the reply lacks leaves its dataset closed; the member applies them.
    void loadVisitProgramme(bool AOfItem = false);
    // The same call with the patient's row "Historia" into AHistoria instead (none read
    // when nullptr).
    void loadVisitProgramme(bool AOfItem, TClientDataSet* AHistoria);
    // The habits of the patient's earlier record of this form type (getHistorialHabitos
    // with IngresoId, NovedadId and FormId) onto the rows of ATarget with the same Codigo.
    void loadPreviousHabits(TClientDataSet& ATarget);
    // The care programme's presets of a new record: finality, external cause, the main
    // diagnosis with its name, and its type, from the programme row's Finalidad,
    // CausaExt, Diagnostico, NombreDiag and TipoDiagId (an empty diagnosis is not set).
    // Nothing for an empty row; a combo the record does not have is skipped.
    void ConfigurarDiagnostico(TClientDataSet& APrograma);
    // The patient's own data of a new record from the patient row (the "Historia" of a
    // care programme's reply; nothing for an empty row): the city (CiudadId, its name
    // NombreCiudad in "lbNombreCiudad"), Direccion, Telefono, the city's neighbourhoods
    // and then BarrioId when above 0, the occupation (CodigoOcup, NombreOcup in
    // "NombreOcupacion"), NivEducacion, GrupoEtnia and TipoSangre into "NivelEducativo",
    // "PertenenciaEtnica" and "GrupoSanguineo". A control the record lacks is skipped.
    void ConfigurarBeneficiario(TClientDataSet& AHistoria);
    // While the admission belongs to a care programme (ProgPyPId above 0), each combo is
    // enabled only while its value differs from the programme row's field: a value the
    // programme presets is not changed. Pairs of combo and field names; with AOnlyGiven a
    // field the programme row leaves empty leaves its combo as it is, the user's to give.
    void lockProgrammeValues(const QList<QPair<QString, QString>>& AComboFields, bool AOnlyGiven = false);
    // The diagnoses of a record's name/value rows into the record's own ("DiagnosticoSal"
    // and "NomDiagnosticoSal" from "diagnosticoppal" and "nomdiagnosticoppal", the related
    // ones 1 to 3 from "diagnosticorel1".. and "nomdiagnosticorel1..", the type
    // "TipoDiagnosticoSal" from the code of "tipodiagnostico").
    void copyRecordDiagnoses(TClientDataSet* ARows);
    // A grid the member's own read of a saved record merges its rows into by AKey, as the
    // table's load merges: a record read again starts it from its rows as the form opened.
    void reloadsGrid(const QString& ADataSet, const QString& AKey);
    // The patient header "name (doc-number)  sex DE age" with the admission's age text
    // of that field, without the differential-approach notes.
    void showPlainPatientHeader(const QString& AAgeField);
    // The occupation, city and neighbourhood boxes of this form (PersonalDataLookups): its
    // data module's connection, "tbTrabajo" and "tbBarrios", the neighbourhoods asked of
    // the table's server class.
    PersonalDataLookups::Env personalDataEnv();
    // The admission row's text and the record row's values.
    QString ingresoText(const QString& AField) const;
    // The admission row's date; invalid when the row, the field or its value is missing,
    // and for the zero date.
    QDateTime ingresoDate(const QString& AField) const;
    QDateTime fechaSys() const;
    // The date-time sent for the attention (the zero date-time when the user may not set it).
    bool attentionTimeEditable() const;

private:
    bool FReady = false;
    // The values of the form's data controls as it opened, before its record was loaded:
    // a record read again starts from them (loadRecord).
    TClientDataSet* FOpeningValues = nullptr;
    // The rows, as the form opened, of each dataset the record's read merges into (in the
    // order of mergedGrids()).
    QList<TClientDataSet*> FOpeningRows;
    // The grids the member's read merges into besides the table's load merges.
    QList<CareMerge> FReloadedGrids;
    QList<CareMerge> mergedGrids() const;
    // A saved record's values (CargarDatosForm), then its "Valorado" marks from them. Read
    // again (after its edit has saved), the boxes and marks start from the form as it
    // opened, so that what the reply does not bring is not left holding the values read
    // before; a failed read leaves them as they were.
    void loadRecord();
    void buildFrame();
    void buildToolbar();
    void bindDiagnoses();
    void readOpeningResults();
    void readParams(const StringList& AParams);
    void addCallParams(TTCPClient& ACall, const SpecList<CareParam>& AParams) const;
    // AParams, or the record's IngresoId and NovedadId when AParams names none.
    void addRecordCallParams(TTCPClient& ACall, const SpecList<CareParam>& AParams) const;
    void mergeRows(TClientDataSet& ASource, TClientDataSet& ATarget, const QString& AKey) const;
    // Copies of the rows of the datasets the record's read merges into (owned by AOwner),
    // and those rows put back over them by key.
    void copyMergedRows(QList<TClientDataSet*>& ACopies, QObject* AOwner) const;
    void putMergedRowsBack(const QList<TClientDataSet*>& ACopies) const;
    QWidget* control(const QString& AName) const;

    const CareEventSpec& FSpec;
    QHash<QString, bool> FRights;
    QDateTime FFechaAtnSent;
};
