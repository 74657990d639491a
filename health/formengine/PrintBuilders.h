#pragma once
// The printers of recorded clinical forms, shared by every print of a patient's clinical
// record (the clinical-history export, the print and mailing of one admission's record):
// one table row per printable form class (its server calls and reads in order, the
// datasets it binds to the report under their names, the stored layout of its one-row
// "Atencion" view and its report code), run by one engine that appends the record's pages
// to the report being prepared.
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <span>

class ModuleData;
class TClientDataSet;
class TdmPrint;
class TTCPClient;

namespace report {
class ReportDataSlot;
}

namespace PrintBuilders {

enum class Op : unsigned char {
    Call,          // a = method, c = server class ("" THospital), args
    Rebuild,       // a = reply member ("" the default result) into dataset b, fields from the reply (+ template c)
    Fill,          // a = reply member into the fixed-field catalogue b (emptied first)
    MergeCodigo,   // a = reply member into tbTrabajo, copied onto the rows of b with the same Codigo
    MergeLab,      // the same keyed on ProductoId and VariableId
    Layout,        // the record's form data (tbDatosForm) laid out by the stored layout into b ("" tbAtencion)
    Diagnoses,     // the consultation's four diagnoses (tbAtencion) copied onto the event row (tbNovedad)
    Order,         // dataset b ordered by the index fields a; the order is taken off again when the
                   //   record ends, printed or failed
    StopIfEmpty,   // no pages for this record when dataset b has no rows
    Bind,          // the report sees dataset b under the name a
};

enum class Args : unsigned char {
    IngNov,          // IngresoId, NovedadId
    IngNovForm,      // IngresoId, NovedadId, FormId
    IngNovForm124,   // IngresoId, NovedadId, FormId 124 whatever the record's
    IngNovGastr,     // IngresoId, NovedadId, TablaPrm "GASTR"
    None,
    Periodo,         // IngresoId, NovedadId, FechaIni, FechaFin (the printing period)
    NotasClinicas,   // IngresoId, TipoNovId 19
    NotasEnf,        // IngresoId, TipoNovId 7, FechaIni, FechaFin (the printing period)
    NotasHisCli,     // IngresoId, TipoNovId 19, FechaIni, FechaFin
};

struct Step {
    Op op;
    const char* a = "";
    const char* b = "";
    const char* c = "";
    Args args = Args::IngNov;
};

// A report code taken instead of the builder's own when a field of a dataset holds a value.
struct CodeWhen {
    const char* dataset = "";   // "" = never
    const char* field = "";
    const char* value = "";
    const char* code = "";
};

struct BuilderSpec {
    const char* classForm;   // upper-cased class of the recorded form
    const char* caption;     // what it prints
    const char* layout;      // the stored layout's class ("" when it builds no "Atencion")
    const char* code;        // report code
    std::span<const Step> steps;
    CodeWhen when{};
};

// Every printable form, in the export's dispatch order.
std::span<const BuilderSpec> builders();
// The builder of an upper-cased class name; nullptr when the class prints nothing.
const BuilderSpec* findBuilder(const QString& AUpperClass);

// The notes of an admission of one type within the printing period (7 nursing notes,
// 19 clinical-history notes); nullptr for any other type. No pages without notes.
const BuilderSpec* notesBuilder(int ATipoNovId);
// One management plan (the plan's own event): its order lines by service group,
// specialty and complexity, with the consultation's diagnoses, as medicines ("M") or
// as orders.
const BuilderSpec& planBuilder();

// The form's own work datasets the builders fill (catalogues with their fixed fields,
// the field templates and the notes' columns), added to the holder.
void addWorkDataSets(ModuleData& AHolder);

struct Context {
    TTCPClient* conn = nullptr;
    // The datasets by name: the data module's, then the work datasets.
    std::function<TClientDataSet*(const QString&)> dataset;
    TdmPrint* print = nullptr;
    // Report datasets of the form's own, used after the printing module's slots.
    QList<report::ReportDataSlot*> extraSlots;
    int ingresoId = 0;
    QDateTime fechaIni, fechaFin;
};

// Prints one record: its calls, reads and merges, its bindings, the design loaded and
// its pages prepared after those of the file so far. Raises the server's error, the
// layout's, or the report's preparation errors as one text.
void run(const BuilderSpec& ASpec, Context& AContext, int ANovedadId, int AFormId);

// Every management plan hanging from one event, in the order the server lists them,
// each printed on its own: a plan that fails is handed to AOnFailure with the text to
// show ("No es posible generar el informe para el plan de manejo de <dd/mm/yyyy HH:nn>.
// <error>") and the next one prints. The list's own failure is raised.
void runPlans(Context& AContext, int ANovedadId, const std::function<void(const QString&)>& AOnFailure);

// One admission's whole record as one run: the company row (THospital.getNovedadImpr,
// "Empresa"), the empty notes table the consultation designs read (getNotasIngreso of
// the clinical-history notes dated tomorrow, its rows dropped), the admission written
// into the options row and its recorded events (getHistoriaClinica with "Params"), then
// every event chosen (all when none is chosen) printed by its builder, followed by its
// management plans when the options ask for them, and at the end the nursing notes and
// the clinical-history notes the options ask for. An event or a plan that fails is
// handed to its callback and the run goes on; any other failure is raised.
struct RecordRun {
    TClientDataSet* params = nullptr;    // the options row: IngresoId, PlanManejo, NotasEnf, NotasHisCli ("S")
    TClientDataSet* empresa = nullptr;   // the company row
    TClientDataSet* notas = nullptr;     // the empty notes table
    TClientDataSet* eventos = nullptr;   // the recorded events (FormId, NovedadId, ClassForm)
    QList<qint64> selection;             // the FormIds chosen; empty: every event
    // The builder of an upper-cased class, nullptr when it prints nothing (findBuilder when unset).
    std::function<const BuilderSpec*(const QString&)> builderOf;
    std::function<void(int)> started;    // the steps to come: the events and 2
    std::function<void()> step;          // once per event and once before the notes
    // An event whose pages could not be made: its upper-cased class and the error's text.
    std::function<void(const QString&, const QString&)> eventFailed;
    std::function<void(const QString&)> planFailed;   // the text runPlans gives
};
void runRecord(Context& AContext, const RecordRun& ARun);

} // namespace PrintBuilders
