#pragma once
// The table of one care-event form: what a member of the care-event template varies.
//
// Every form that records one clinical event of an admission (a consultation, an
// evolution, a triage, an order to or an exit from a stay, the discharge order...) is a
// CareEventForm (CareEventForm.h) built from one constant CareEventSpec. The template
// writes the method set once: opening in one of three modes ("Operacion" 0 new, 1
// modify, 6 view), the opening call, pre-filling, the ownership check and the edit-time
// lock, the read-only view with its toolbar, loading, required fields, saving with the
// name/value rows "DatosForm" (TFormUtil), the edit copy, co-responsibility, printing,
// the copy of the last record, the diagnosis check and the rights. A member gives this
// table and writes only its content (controls, its own defaults and checks) through
// the template's virtual hooks.
//
// The consultation's table, the reference member:
//
//   const CareEventSpec kConsulta{
//       .className = "TfrmPatientAdmissionCons", .caption = "Consulta Médica",
//       .library = "PATIENTADMISSION.BPL", .defaultFormId = 2,
//       .openMethod = "getParamsFormConsulta",
//       .openResults = {careTable("Ingreso", "tbIngreso", "tbIngresoFld"), careTable("Novedad", "tbNovedad"),
//                       careTable("Empresa", "tbEmpresa"), careRows("Sistema", "tbSistema"),
//                       careCombo("CausaExt", "CausaExtConsulta", "CausaNombre", "CausaCod"),
//                       careServerTime("FechaSys"), careTable("SignosVitales", "tbSignoVital")},
//       .loadMethod = "getNovedadDataConsulta", .loadMerges = {{"Sistema", "tbSistema", "Codigo"}},
//       .saveMethod = "guardarNovedadConsulta",
//       .saveParams = {careParam(CareParam::IngresoId), ..., careParam(CareParam::DatosForm),
//                      careDataSet("Sistema", "tbSistema")},
//       .lockNoun = "la Consulta",
//       .ownershipMessage = "No se puede Modificar Consultas Registrada por otro Profesional", ...
//   };
//
// Rows name every member they fill; the lists are SpecLists compiled once in the
// engine, so a member's unit stays a table and its hooks.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "health/formengine/SaveChecks.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// One named result of the opening call and where it goes. The first row runs the call;
// every other row reads the same reply.
struct CareResult {
    [[no_unique_address]] NamedOnly named{};
    enum Kind {
        Table,        // loaded into `dataset`, its fields rebuilt (plus those of `extraFields`)
        Rows,         // rows copied into `dataset` by field name: the dataset keeps its fields
        Combo,        // the items of the image combo `control` (`description`, `value`)
        ServerTime,   // the server's date-time: a one-row table with the field FechaSys, or a value
        Merge,        // each row updates the row of `dataset` with the same `value` (the key field);
                      // rows without a match are ignored
    };
    Kind kind = Table;
    QString result{};        // the reply's member ("Ingreso", "FechaSys")
    QString dataset{};       // Table, Rows: the data module's dataset
    QString extraFields{};   // Table: the field template appended (the client-side fields)
    QString control{};       // Combo: the image combo's objectName
    QString description{};   // Combo: the field shown
    QString value{};         // Combo: the field stored; Merge: the key field
    QString order{};         // Combo: the items in the order of this field (empty: as sent)
    ~CareResult();
};
CareResult careTable(const QString& AResult, const QString& ADataSet, const QString& AExtraFields = QString());
CareResult careRows(const QString& AResult, const QString& ADataSet);
CareResult careCombo(const QString& AResult, const QString& AControl, const QString& ADescription,
                     const QString& AValue, const QString& AOrder = QString());
CareResult careServerTime(const QString& AResult = QStringLiteral("FechaSys"));
CareResult careMergeRows(const QString& AResult, const QString& ADataSet, const QString& AKey);

// A saved record's further rows merged back into a grid of the form when it loads: each
// row of the load call's `result` updates the row of `dataset` with the same `key`;
// rows without a match are ignored.
struct CareMerge {
    QString result;
    QString dataset;
    QString key;
};

// One parameter of a call, in the order the call adds them.
struct CareParam {
    enum Kind {
        IngresoId,     // the admission (integer)
        NovedadId,     // the record; 0 for a new one
        NovedadIn,     // the event the new record derives from
        ItemId,        // the item the record answers
        Operacion,     // the mode (0 new, 1 modify)
        FormId,        // the form type
        FechaIni,      // the record's attention time: the server time at opening, or dbHoraAtn
        FechaAtn,      // dbHoraAtn when it is enabled, else the zero date-time
        DatosForm,     // the name/value rows of the form's data controls
        DataSet,       // a dataset of the data module, sent whole
        Member,        // a value the member gives (CareEventForm::memberValue)
    };
    Kind kind = IngresoId;
    QString name{};      // the parameter's name; empty: the kind's own name
    QString dataset{};   // DataSet: the dataset sent

    // The name sent.
    QString paramName() const;
};
CareParam careParam(CareParam::Kind AKind, const QString& AName = QString());
CareParam careDataSet(const QString& AName, const QString& ADataSet);
CareParam careMember(const QString& AName);

// A right asked of the member's program when the form opens. When refused, the execute
// handlers of `actions` are removed (the actions stay disabled, no message), and with
// `hideButtons` their buttons are hidden too. Every answer is kept (CareEventForm::right).
struct CareRight {
    [[no_unique_address]] NamedOnly named{};
    QString option{};
    QStringList actions{};
    bool hideButtons = false;
    QString library{};        // the program the right is asked on; empty: the table's library
    ~CareRight();
};

// A diagnosis code box and the label that shows the diagnosis' name; without
// `typeAhead` the box offers no list while typing (its code is still checked).
struct CareDiagnosis {
    QString combo;
    QString label;
    bool typeAhead = true;
};

// A report dataset: the name the report knows it by and the data module's dataset
// ("tbAtencion" is the one-row table TFormUtil builds from the form when it prints).
struct CareReportData {
    QString name;
    QString dataset;
};

// The steps that pre-fill a new record, in the member's order.
enum class CarePrefill {
    ProgramDefaults,   // the care programme's row (getProgramaPyPIngreso) into memberProgramDefaults()
    AdmissionData,     // the admission's name/value rows (getIngresoData) into the controls
    PreviousRecord,    // the patient's previous record of the class (getHistoriaData) into the controls
    PreviousAdmission, // the record of this form type of the patient's previous admission
                       // (getIngresoAnterior with IngresoId and FormId): its name/value rows into
                       // the controls, its further rows merged into the grids as loadMerges says
    MemberDefaults,    // CareEventForm::memberDefaults()
    StampRecord,       // the record row's FechaAtn = the opening server time (a row appended if none)
};

// Which rule enables the edit copy ("Actualizar"), besides its handler.
enum class CareEditRule {
    OpenRecord,        // the admission's Estado "AC" and the record's Estado "AC"
    AuthorWithinDay,   // the record's PersonalId is the user and its FechaAtn is less than a day old
    OpenAdmission,     // the admission's Estado "AC", whatever the record's
    Always,            // whatever the states: the handler alone (the edit copy checks the rest)
};

// The opening results of a record that reads the admission, the record, the company,
// the external causes and finalities of its two combos and the server time, in this
// order: "Ingreso" (tbIngreso with tbIngresoFld), "Novedad", "Empresa", "CausaExt"
// (CausaExtConsulta: CausaNombre, CausaCod), "Finalidad" (FinalidadConsulta: ValorCar,
// Codigo), "FechaSys".
SpecList<CareResult> careRecordOpenResults();

// The save parameters every record sends, in this order: "IngresoId", "NovedadId",
// "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni" and the form's "DatosForm",
// then AMore (the record's own datasets).
SpecList<CareParam> careRecordSaveParams(std::initializer_list<CareParam> AMore = {});

// The report datasets every record prints with, in this order: "Ingreso" (tbIngreso),
// "Empresa" (tbEmpresa), "Novedad" (tbNovedad) and "Atencion" (tbAtencion), then AMore.
SpecList<CareReportData> careRecordReportData(std::initializer_list<CareReportData> AMore = {});

// The rights most clinical records ask, in this order: "DSG" (the design action
// `acDiseno`), "MED" (the edit copy `acEditar`) and, with AOthersRecords, "ACT"
// (modifying another professional's record; no action of its own). Without it no
// professional modifies another's record.
SpecList<CareRight> careClinicalRights(bool AOthersRecords = true);
// The consultations' rights: "DSG" (acDiseno), "MED" (acEditar), "MES" (the
// co-responsibility acResponsable) and "ACT".
SpecList<CareRight> careConsultationRights();
// The principal diagnosis and ARelated related ones ("DiagnosticoPpal" with
// "NomDiagnosticoPpal", then "DiagnosticoRel1".. with "NomDiagnosticoRel1"..).
SpecList<CareDiagnosis> careDiagnoses(int ARelated = 3);

extern template class SpecList<CareResult>;
extern template class SpecList<CareMerge>;
extern template class SpecList<CareParam>;
extern template class SpecList<CareRight>;
extern template class SpecList<CareDiagnosis>;
extern template class SpecList<CareReportData>;
extern template class SpecList<CarePrefill>;

struct CareEventSpec {
    [[no_unique_address]] NamedOnly named{};
    QString className{};      // the registered class, also the "Formulario" of getHistoriaData
    QString caption{};
    QString library{};        // the program rights are asked on; the library of the edit copy
    QString editLibrary{};    // the edit copy's library when it is another one
    int defaultFormId = 0;    // "FormId" when the opening lines give none

    // --- Opening, loading, saving, printing (THospital) ---
    QString serverClass = QStringLiteral("THospital");
    QString openMethod{};                 // IngresoId, NovedadId unless openParams says
    SpecList<CareParam> openParams{};     // in order; empty: IngresoId, NovedadId
    SpecList<CareResult> openResults{};
    // The opening reads the server's time (a ServerTime result). A record that does not
    // (a nursing scale opened from its list) has no edit-time lock.
    bool readsServerTime = true;
    QString loadMethod{};                 // IngresoId, NovedadId unless loadParams says; first result: "DatosForm" rows
    SpecList<CareParam> loadParams{};     // in order; empty: IngresoId, NovedadId
    bool loadsNewRecord = false;          // the load call runs for a new record too (after its pre-fill)
    SpecList<CareMerge> loadMerges{};
    QString saveMethod{};
    SpecList<CareParam> saveParams{};     // in order; first result: the saved record row
    bool novedadFirst = false;            // the save hands back "Novedad" first, then "Operacion"
    QString resultObject = QStringLiteral("Novedad");   // the name the saved row is handed back under
    int resultOperation = -1;             // the "Operacion" handed back; -1: the form's mode
    QString printMethod{};                // empty: the record prints without a call of its own
    QString printClass{};                 // the print call's server class; empty: serverClass
    SpecList<CareParam> printParams{};    // in order
    SpecList<CareResult> printResults{};  // Table rows read from the print call
    QString reportCode{};
    SpecList<CareReportData> reportDataSets{};   // in the report's order
    // The orders of the record (getPlanManejoDetImpr: the order rows, "Empresa"), printed
    // with this report ("PATIENTADMISSIONORDN"); empty: no orders print.
    QString ordersReportCode{};
    QString copyMethod{};                 // the copy of the last record (IngresoId, FormId); empty: none
    QString copyQuestion{};

    // --- Rules ---
    QString lockNoun{};                   // the record's name in the lock message ("la Consulta")
    QString ownershipMessage{};           // empty: modify makes no ownership check
    bool actLiftsOwnership = true;        // the right "ACT" lifts the ownership check
    bool forceViewWhenClosed = true;      // an admission that is not "AC" opens in view mode
    CareEditRule editRule = CareEditRule::OpenRecord;
    QStringList responsableStates{};      // admission states enabling co-responsibility; empty: none
    QString responsableQuestion{};        // the co-responsibility's question; empty: the attention's
    bool hideEditWhenLocked = true;       // view mode hides the edit button once the lock has run out
    bool notificationReminder = true;     // a diagnosis flagged TipoNotId 1 reminds of its notification
    bool clearDiagnosisLabel = true;      // a diagnosis' name is emptied before its code is checked
    SpecList<CareRight> rights{};         // in the order asked
    std::span<const SaveCheck> checks{};  // the save's checks, in order (SaveChecks)
    SpecList<CareDiagnosis> diagnoses{};  // looked up as typed (unless told) and checked on leaving
    SpecList<CarePrefill> prefill{};      // a new record's steps, in order

    // --- Screen ---
    bool historyBar = true;               // the bar "Historia" in new and modify modes
    bool attentionTime = true;            // dbHoraAtn (enabled with "ACT" in new and modify modes)
    bool registroPage = true;             // the page " Registro " (view mode)
    bool patientHeader = true;            // lbPaciente
    bool autosave = false;                // a new record keeps a draft (see CareEventForm)
    bool viewSkin = true;                 // view mode takes the skin's "Main" variant
    QString focusControl{};               // focused first in new and modify modes
    // The view toolbar's actions in order; a name starting with "|" begins a group.
    // "acImprimir" stands for the print button with its drop-down (print, preview, design),
    // "acImpOrden" for the orders' (print, preview).
    QStringList toolbar{};
    // The print drop-down sets the design ("Modificar Diseño") apart from the print and its
    // preview with a separator; false: the three follow each other.
    bool designApart = true;
    // The patient's previous record (CarePrefill::PreviousRecord) is asked by the
    // record's class ("Formulario"); false: by the admission alone.
    bool previousRecordByClass = true;

    ~CareEventSpec();

    // What is wrong with the table, in the order found; empty when sound.
    SpecProblems problems() const;
};
