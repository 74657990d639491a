#pragma once
// A report as data: the parameter form's editors (dates and their default variant,
// look-ups, check lists, options), the one server call and its parameter names, the
// result datasets, the print code, the program code, the outputs by tag and the data
// view it opens. ReportLauncherForm builds the parameter form from it and
// ReportResultGridForm the data view from a ReportGridSpec (ReportResultGridForm.h).
//
// A new report is a ReportSpec plus its own handlers, in the module's one spec source:
//
//   const ReportSpec kMuertes{
//       .formClass = "TfrmCareReportsMueV", .caption = "Salidas sin Vida", .title = " Salidas sin Vida ",
//       .module = "CAREREPORTS",
//       .dataModule = [](QObject* o) { return new TdmCareReports(o); },
//       .dates = {.preset = DatePreset::LastWeek, .send = DateSend::WhenSet},
//       .fields = {{.objectName = "dbSedeId", .kind = ReportFieldKind::Lookup, .label = "Sede :",
//                   .field = "SedeId", .lookup = "BuscarSede", .check = siteCheck("dbSedeId", ...),
//                   .codeField = "CodigoSede", .nameField = "NombreSede", .sessionSite = true}},
//       .constants = {{"Formato", "1"}},
//       .paramsRow = ParamsRow::Edited,
//       .query = {.method = "getSalidasSinVida"},
//       .print = {.code = "CAREREPORTSMUER"},
//       .result = {.formClass = "TfrmCareReportsMueD"},
//       .computeRow = [](ReportLauncherForm& f, TClientDataSet& row) { ... the row's own columns ... }};
//   QUORLA_REGISTER_REPORT_LAUNCHER(kMuertes);
//
// Forms with more code than hooks derive from ReportLauncherForm, override its virtual
// hooks and register with QUORLA_REGISTER_FORM.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "framework/reportprinting/PrintBinding.h"
#include "platform/rtl/QuotedCodes.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class ModuleData;
class QObject;
class ReportLauncherForm;
class StringList;
class TClientDataSet;

// The editor of one parameter.
enum class ReportFieldKind {
    Lookup,      // a code typed or picked (upper case) with its name label beside it; Tag = the id chosen
    CheckList,   // a drop-down of check boxes: the ticked items joined into one parameter
    Check,       // a check box: checkedValue / uncheckedValue
    Choice,      // a drop-down of fixed items: the chosen item's value
    Text,        // a line of text (upper case with upperCase)
    Number,      // a whole number
    Date,        // a further date (the range's two dates are the spec's `dates`)
    Month,       // "Enero" .. "Diciembre": the position + 1
    Memo,        // lines of text, sent as typed (codes one a line or separated by commas)
    Amount,      // an amount (a calculator editor shown in displayFormat), sent as a money value
};

// What a check list sends.
enum class ListValue {
    Values,   // the ticked items' values (codes), in the shape given
    Tags,     // the ticked items' ids, joined by ","
};

// Items of a check list or a choice taken from a dataset of the form (a reply the
// afterCreate hook loaded), one per row.
struct ReportItems {
    [[no_unique_address]] NamedOnly named{};
    QString dataset{};          // "tbTrabajo", "tbBodegas"
    QStringList descFields{};   // shown, joined by " - "
    QString valueField{};       // the item's value
    QString tagField{};         // the item's id ("" = none)
    QString shortField{};       // a check list's item shows this field in the box when checked ("" = its description)
    ~ReportItems();
};

// One editor of the parameter panel, in panel order.
struct ReportField {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};       // "dbSedeId", "edBodega"
    ReportFieldKind kind = ReportFieldKind::Lookup;
    QString label{};            // caption in front ("Sede :"); a check box's own caption
    QString field{};            // the parameter field it fills ("" = read by the form's hooks)
                                //   Lookup: the Tag (the id; 0 when none); CheckList: the joined list;
                                //   Check: checkedValue/uncheckedValue; Choice: the value; Month: 1..12;
                                //   Memo: its text
    // --- Lookup
    QString lookup{};           // type-ahead binding ("BuscarSede"); "" = none
    CallParams lookupParams{};  // its parameter lines: {"SedeId", control("dbSedeId")}
    std::optional<CodeCheck> check{};   // resolves a typed code on leaving the box: Tag := its id
                                        //   (tagField), the name label (lb + name) := its name
                                        //   (labelField); its message refuses the code
    QString codeField{};        // parameter field receiving the code as typed ("CodigoSede")
    QString nameField{};        // parameter field receiving the name shown ("NombreSede")
    QString labelName{};        // the name label's objectName ("" = "lb" + the name without its prefix)
    bool sessionSite = false;   // opens on the session's site (SedeId, CodigoSede, NombreSede)
    int fixedTag = 0;           // > 0: the Tag stays this number (a classification's, which the
                                //   check sends) instead of the id of the code found
    // --- CheckList and Choice
    StringPairs items{};        // fixed items {value, description}, in order
    ReportItems source{};       // or items from a dataset, after afterCreate
    ListValue listValue = ListValue::Values;
    CodeListShape shape = CodeListShape::Plain;
    QString namesField{};       // parameter field receiving the ticked items' descriptions joined by ","
    QString emptyText{};        // shown when nothing is ticked ("Todas las Bodegas")
    // --- Check
    QString checkedValue = QStringLiteral("S");
    QString uncheckedValue = QStringLiteral("N");
    // --- Date
    DatePreset preset = DatePreset::None;   // the first date: the end of the preset's range (Today: today)
    // --- Amount
    QString displayFormat = QStringLiteral("#,##0.00");   // shown while the editor has no focus
    // --- every kind
    QVariant initial{};         // the first value: a choice's item value, a check's true, a text, a number
    QString requiredMessage{};  // refused with this text when empty (a list: when nothing is ticked)
    QString rangeFrom{};        // this editor ends a code range starting at that editor: its field
                                //   gets ReportParams::rangeEnd(from, this)
    bool upperCase = true;      // Lookup and Text
    ~ReportField();
};

// How the dates go into the parameter record.
enum class DateSend {
    Unchanged,   // the editor's date as it is
    Day,         // cut to the day
    WhenSet,     // only when the editor holds a date; otherwise the field is left as it is
};

// The date range of the panel (edFechaIni, edFechaFin) and its checks, in this order:
// each required date, then "desde" <= "hasta", then the longest range.
struct ReportDates {
    [[no_unique_address]] NamedOnly named{};
    bool shown = true;                   // false: the report has no date range
    bool single = false;                 // one date only (edFechaIni); both fields get it
    QString after{};                     // the editor the dates' row follows on the panel ("" = first)
    QString fromLabel = QStringLiteral("Desde :");
    QString toLabel = QStringLiteral("Hasta :");
    DatePreset preset = DatePreset::CurrentMonth;
    DateSend send = DateSend::Unchanged;
    QString fromField = QStringLiteral("FechaIni");
    QString toField = QStringLiteral("FechaFin");
    QString fromMissing = QStringLiteral("No se ha especificado la Fecha Inicial");   // "" = may stay empty
    QString toMissing = QStringLiteral("No se ha especificado la Fecha Final");       // "" = may stay empty
    QString orderMessage{};              // "" = not checked ("La Fecha Final debe ser mayor que la Inicial")
    int maxMonths = 0;                   // > 0: the end may lie at most this many months after the start
    int maxDays = 0;                     // > 0: the end may lie at most this many days after the start
    QString maxMessage{};                //   refused with this text (either limit)
    ~ReportDates();
};

// The parameter record of each run.
enum class ParamsRow {
    Fresh,    // emptied and one record inserted
    Edited,   // its one record edited in place (appended on the first run): a value not set
              //   again keeps the earlier run's
};

// The one server call and what its reply fills.
struct ReportQuery {
    [[no_unique_address]] NamedOnly named{};
    QString method{};                                            // "getSalidasSinVida"
    QString serverClass = QStringLiteral("THospitalInf");
    CallParams params = {{QStringLiteral("Params"), dataset(QStringLiteral("tbParams"))}};   // in call order
    QString target = QStringLiteral("tbInforme");                // receives "result", fields rebuilt
    QString fieldsTemplate = QStringLiteral("tbInformeFld");     // client columns added ("" or absent: none)
    QString company = QStringLiteral("tbEmpresa");               // receives "Empresa" ("" = not read)
    QString companyFields{};                                     // client columns added to the company row
                                                                 //   ("" = none): titles its BeforePost fills
    StringPairs sides{};                                         // {reply name, dataset}: further tables
    StringPairs before{};                                        // {reply name, dataset}: tables of the same
                                                                 //   reply read before the rows, so that the
                                                                 //   row hook finds them (counts per location)
    QStringList values{};                                        // plain values of the same reply kept as text
                                                                 //   (ReportLauncherForm::replyValue): "Meses"
    QString index{};                                             // display order after the load ("" = the server's;
                                                                 //   afterLoad may set one of its own)
    QString numberField{};                                       // "OrdenId": 1, 2, 3 ... in that order
    ~ReportQuery();
};

// The print, preview and design outputs (tags 0, 1, 2).
struct ReportPrint {
    [[no_unique_address]] NamedOnly named{};
    QString code{};          // the design's code ("" = a report that only shows data)
    QString defaultCode{};   // tried when the code has no design
    SpecList<PrintDataSet> datasets = {
        {.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"), .slot = QStringLiteral("dbDatos1")},
        {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
        {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")}};
    bool forData = true;     // the design is loaded and bound before the data view too
                             //   (false: only for print, preview and design)
    ~ReportPrint();
};

// The data view (tag 3), opened in the parameter form's own tab.
struct ReportResult {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};       // "TfrmCareReportsMueD"; "" = no "Vista de Datos"
    QString library{};         // "" = the report's library
    bool underProgram = false;   // opened under the program code of the run instead
    bool newTab = false;         // opened as a tab of its own rather than stacked in the form's
    StringPairs objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}};   // {line, dataset}, in order
    ~ReportResult();
};

// Which program the design right ("DSG") is asked on.
enum class ReportProgram {
    Library,    // "<MODULE>.BPL"
    Variant,    // "<MODULE>.BPL" below server "4.0", "<MODULE>" + the variant ("Informe") from "4.0"
    Suffix,     // "<MODULE>.BPL" below server "4.0", "<MODULE>" + programSuffix from "4.0"
    VariantCode,   // "<MODULE>" + the variant ("Informe"), whatever the server's version
};

// The button of the panel.
enum class MainButton {
    Print,     // drop-down button: its click prints (tag 0)
    Preview,   // drop-down button: its click previews (tag 1)
    Data,      // a plain button showing the data (tag 3)
};

struct ReportSpec {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};        // registered class name, "TfrmCareReportsMueV"
    QString caption{};          // the form's caption
    QString title{};            // the caption of the panel's tab (" Salidas sin Vida ")
    QString module{};           // "CAREREPORTS": the program codes are made from it
    QString library{};          // the module's library name ("" = module + ".BPL")
    ReportProgram program = ReportProgram::Library;
    QString programSuffix{};    // ReportProgram::Suffix ("{Informe}" stands for the variant: "P{Informe}")
    QString programCode{};      // a fixed program code the design right is asked on, whatever the
                                //   server's version ("EXPENSEEXECUTIONREPORTTRI"); "" = by program
    QString designOption = QStringLiteral("DSG");   // the option of that program the design action needs
    std::optional<PermissionRule> runRule{};   // refused: the form does not open (the framework's RUN text)
    std::function<ModuleData*(QObject* owner)> dataModule{};   // the module's data module; none: a plain one
                                                               //   (tbParams must then come from the hooks)
    ReportDates dates{};
    SpecList<ReportField> fields{};
    StringPairs constants{};    // {parameter field, value} written on every run
    QString notice{};           // a fixed text under the editors (lbAviso: a legal notice); "" = none
    ParamsRow paramsRow = ParamsRow::Fresh;
    ReportQuery query{};
    ReportPrint print{};
    ReportResult result{};
    MainButton mainButton = MainButton::Print;
    QString printCaption = QStringLiteral("&Imprimir");        // acImprime
    QString dataCaption = QStringLiteral("Vista de Datos");    // acDatos ("Ver Datos")
    // The data action's and, on a data form, its button's names, where a report names them
    // otherwise ("acGenerar", "btGenerar").
    QString dataAction = QStringLiteral("acDatos");
    QString dataButton = QStringLiteral("btAceptar");
    bool verifyOnExits = true;  // a pending or refused look-up is checked again before a run
    QString focus{};            // the editor focused on opening and after every run ("" = the first)
    QString runFocus{};         // the editor focused after every run instead ("" = focus)

    // --- hooks (all optional)
    // The form's own lists and defaults (calls on svrCont), before the look-ups start answering.
    std::function<void(ReportLauncherForm&)> afterCreate{};
    // Checks of the form's own, after the family's; raise to refuse (nothing is sent).
    std::function<void(ReportLauncherForm&)> validate{};
    // Parameter fields of the form's own, before the record is posted.
    std::function<void(ReportLauncherForm&, TClientDataSet& params)> fillParams{};
    // Each result row while it loads (its client columns), before it is posted.
    std::function<void(ReportLauncherForm&, TClientDataSet& row)> computeRow{};
    // The report's own queries in place of the one call (several calls filling the
    // result, one per account...); query.method may then stay empty. afterLoad, the
    // display order and the numbering follow as for the one call.
    std::function<void(ReportLauncherForm&)> load{};
    // After the load, before the display order and the numbering.
    std::function<void(ReportLauncherForm&)> afterLoad{};
    // Whether the run found anything to put out (none: every run does): a run without
    // it ends after the load, silently, with nothing printed or shown (a plan without
    // indicators).
    std::function<bool(ReportLauncherForm&)> hasOutput{};
    // The server method of this run ("" = query.method): a format choosing its query;
    // "Class.method" asks another class than query.serverClass. With it query.method
    // may stay empty (every run names its method).
    std::function<QString(ReportLauncherForm&)> queryMethod{};
    // The design's code of this run ("" = print.code).
    std::function<QString(ReportLauncherForm&)> printCode{};
    // Whether the design of this run prints as text (a dot-matrix design chosen on the
    // panel): the report is switched to text output once its design is loaded.
    std::function<bool(ReportLauncherForm&)> textMode{};
    // The data view of this run ("" = result.formClass): a choice of the panel picking its view.
    std::function<QString(ReportLauncherForm&)> resultClass{};
    // Further lines for the data view (object or text lines).
    std::function<void(ReportLauncherForm&, StringList& lines)> resultLines{};
    // After a run that ended without an error (printed, previewed, designed or shown):
    // what the form remembers of a good run (the user's last ranges).
    std::function<void(ReportLauncherForm&)> afterRun{};
    // After every run however it ended (a refused check, a server error), with the focus
    // reset: choices that go back to their first item. Must not raise.
    std::function<void(ReportLauncherForm&)> afterAnyRun{};
    ~ReportSpec();
};

extern template class SpecList<ReportField>;
extern template class SpecList<PrintDataSet>;

// What is wrong with a report table, as far as the table alone tells ("" = sound).
SpecProblems validateSpec(const ReportSpec& ASpec);
