#pragma once
// The data view of a report ("Vista de Datos"): a read-only grid over the datasets the
// parameter form hands over as object lines ("Informe", "Params", "Empresa"), with its
// columns, bands (up to three levels of captions), group rows and footers, value maps
// and link cells from a table, and "Copiar a Excel" under the report's file base.
// It opens stacked in the parameter form's tab and shows that form's rows themselves, so
// a second run refreshes it; when the parameter form closes first the view keeps a
// copy of the rows it shows and goes on painting and exporting them. A view whose
// opener does not tell it when it goes (a print dialog) copies the rows as it opens.
//
//   const ReportGridSpec kMuertesData{
//       .formClass = "TfrmCareReportsMueD", .caption = "Salidas sin Vida",
//       .columns = {{.field = "NombreSede", .caption = "Sede", .hidden = true, .groupIndex = 0},
//                   {.field = "IngresoId", .caption = "Ingreso", .width = 70},
//                   {.field = "Etnia", .caption = "Etnia", .valueMap = {{"3", "Raizal(...)"}}},
//                   {.field = "ValorTot", .caption = "Valor", .format = "#,##0.00",
//                    .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum}},
//       .excelName = "Registros",
//       .links = {{.column = "IngresoId", .library = "PATIENTADMISSION.BPL",
//                  .formClass = "TfrmPatientAdmissionIngr", .lines = {{"IngresoId", "IngresoId"}}}}};
//   QUORLA_REGISTER_REPORT_GRID(kMuertesData);
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class Action;
class ActionList;
class CellStyle;
class GridColumn;
class GridRecord;
class GridView;
class ReportResultGridForm;
class TClientDataSet;
class TDataSource;
class ToolBar;

enum class ReportSummary { None, Sum, Count, Average, Min, Max };

// A sum shown as the bare number, without the column's display format: no thousands
// separator, the decimals it has (up to four), "1234.5".
inline const QString kReportPlainSum = QStringLiteral("0.####");

// One column of the view, in order.
struct ReportColumn {
    [[no_unique_address]] NamedOnly named{};
    QString field{};            // the dataset's field ("" only for an empty column)
    bool empty = false;         // a column of the layout that shows no field (a format's place
                                //   left blank); a form may give it a field at run time
    QString caption{};
    QString objectName{};       // "" = "tvDatos" + field
    int width = 0;              // 0 = fitted to caption and values
    QString format{};           // "#,##0.00", "dd/mm/yyyy"; "" = the field's own
    StringPairs valueMap{};     // display only: stored -> shown (an unmapped value shows as stored)
    bool hidden = false;
    int groupIndex = -1;        // >= 0 groups the rows by this column, in index order
    int band = -1;              // the band it stands under (index in the table's bands)
    ReportSummary footer = ReportSummary::None;        // the footer under the column
    ReportSummary groupFooter = ReportSummary::None;   // each group's footer
    ReportSummary groupRow = ReportSummary::None;      // also in each group row itself, after
                                                       //   the group's caption
    QString summaryFormat{};    // "" = the table's sumFormat for sums and averages
    QString groupFormat{};      // each group's footer and row ("" = as summaryFormat); kReportPlainSum
                                //   shows the group sums without a display format
    Qt::Alignment align{};      // {} = the field's own (numbers right)
    bool sortable = true;       // false: a click on its caption does not sort by it
    bool filtering = true;      // false: the column offers no filter (its cell of the filter
                                //   row filters nothing)
    bool exportCodes = false;   // "Copiar a Excel" writes the stored codes of a mapped column,
                                //   not the names shown
    ~ReportColumn();
};

// A band of a banded view: a caption above its columns, under its parent band.
struct ReportBand {
    [[no_unique_address]] NamedOnly named{};
    QString caption{};
    int parent = -1;            // index of the band above it (-1: a top band)
    ~ReportBand();
};

// A cell that opens the document it shows: link style and a hand pointer while the row
// holds its key; a double click opens the form (in the same tab unless sameForm is off)
// with lines taken from the row. A row without the key opens nothing. The members are
// those of the document lists' DrillLink, so a table reads the same in both.
struct ReportLink {
    [[no_unique_address]] NamedOnly named{};
    QString column{};           // the column (objectName or field)
    QString library{};          // the library the form opens under ("RUN" asked on it)
    QString formClass{};
    StringPairs lines{};        // {line name, row field}, in order
    QString keyField{};         // empty text or 0 = no link ("" = the last line's field, else the column's)
    bool sameForm = true;
    // Opens the document itself instead (a form of the module's own making).
    std::function<void(ReportResultGridForm&, const GridRecord&)> open{};
    ~ReportLink();
};

struct ReportGridSpec {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};        // registered class name, "TfrmCareReportsMueD"
    QString caption{};
    QString datasetLine = QStringLiteral("Informe");   // the object line holding the rows shown
    SpecList<ReportColumn> columns{};   // none: one column per field of the rows
    SpecList<ReportBand> bands{};
    QString excelName{};        // "Registros" -> Temp/Registros_1.xlsx; "" = no "Copiar a Excel"
    // The file base of this view's export, when it depends on the rows it shows
    // ("Medios_" + the format); "" = excelName.
    std::function<QString(ReportResultGridForm&)> excelNameOf{};
    QString groupToggle{};      // a column's field: "Agrupar / Desagrupar" on the toolbar, before
                                //   "Copiar a Excel", ungroups it when grouped and otherwise makes it
                                //   the first grouping again ("" = no such button)
    QString toolbarCaption = QStringLiteral("Informe");
    bool mergeBar = true;       // false: the tool bar stays on the view, above the grid, and is
                                //   not handed to the shell's main bar
    QString sumFormat = QStringLiteral(",0.00;-,0.00;#");
    int groupRowHeight = 25;
    bool showFooter = false;    // the footer row (and group footers) shown even without sums
    bool copyRows = false;      // the rows of datasetLine copied (in their order) as the view opens
    SpecList<ReportLink> links{};
    // Rows drawn in a session cell style by their state ({stored state, style}: "CE" ->
    // "StateSU"); a link cell keeps its own style.
    QString stateField = QStringLiteral("Estado");
    StringPairs stateStyles{};
    // A second view of the same rows (one row per group: a summary), shown in place of
    // the first when showSummary says so for the opening lines; its columns are named
    // after summaryName ("tvResumen" + field) unless they have a name.
    SpecList<ReportColumn> summaryColumns{};
    QString summaryName = QStringLiteral("tvResumen");
    std::function<bool(ReportResultGridForm&)> showSummary{};
    // After the columns are bound: captions and visibility by the opening lines.
    std::function<void(ReportResultGridForm&)> afterCreate{};
    ~ReportGridSpec();
};

extern template class SpecList<ReportColumn>;
extern template class SpecList<ReportBand>;
extern template class SpecList<ReportLink>;

// What is wrong with a data view table ("" = sound).
SpecProblems validateSpec(const ReportGridSpec& ASpec);

class ReportResultGridForm : public TfrmBase {
    Q_OBJECT
public:
    explicit ReportResultGridForm(const ReportGridSpec& ASpec, QObject* AOwner = nullptr);
    ~ReportResultGridForm() override;

    const ReportGridSpec& spec() const { return FSpec; }

    // The rows of the line "Informe" (the table's datasetLine), the other object lines
    // and the text lines are kept; the grid is set up and bound last.
    void doCreateForm(StringList& AParams) override;

    GridView* tvDatos = nullptr;   // the grid (its saved layout is named after "tvDatos")
    GridView* tvResumen = nullptr; // the summary view (null without summaryColumns)
    // The view shown (tvResumen when the summary is shown, else tvDatos): the one bound
    // to the rows and exported.
    GridView* gvDatos() const { return FSummary ? tvResumen : tvDatos; }
    bool summaryShown() const { return FSummary; }
    TDataSource* dsInforme = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;     // null without excelName
    Action* acAgrupar = nullptr;   // null without groupToggle
    ToolBar* tbMenu = nullptr;

    // The rows shown, and the dataset of another object line ("Params"); null when none.
    TClientDataSet* tbInforme() const;
    TClientDataSet* object(const QString& ALine) const;
    // A text line of the opening parameters ("TipoRepId").
    QString line(const QString& AName) const;
    // A column of tvDatos by name or field, else one of tvResumen by name.
    GridColumn* column(const QString& AObjectNameOrField) const;

    // "Copiar a Excel": the grid as shown (filter and order) to Temp/<excelName>_<n>.xlsx;
    // the columns marked exportCodes hold their stored codes there.
    QString acExcelExecute();
    // "Agrupar / Desagrupar": the table's groupToggle column out of the grouping or back first.
    void acAgruparExecute();
    // Opens the document of a link cell of the row (nothing for a row without it).
    void openLink(const ReportLink& ALink, int ASourceRow);

    // Datasets about to be freed (their parameter form is closing): every data view
    // showing one of them goes on with a copy of its rows.
    static void keepCopiesOf(const QList<TClientDataSet*>& ADataSets);

protected:
    virtual void afterCreate();

    ReportGridSpec FSpec;

private:
    void buildColumns(GridView* AView, const SpecList<ReportColumn>& AColumns, const QString& APrefix);
    void bindLinks();
    void bindStyles();
    CellStyle* stateStyle(const GridRecord& ARecord) const;
    void keepCopy(TClientDataSet* ASource);
    const ReportLink* linkAt(const GridColumn* AColumn) const;
    bool linkHolds(const ReportLink& ALink, const GridColumn* AColumn, const GridRecord& ARecord) const;

    QHash<QString, QPointer<TClientDataSet>> FObjects;   // line (lower case) -> dataset
    QHash<QString, QString> FLines;                      // text line (lower case) -> value
    QString FDataLine;
    bool FSummary = false;
};

struct ReportGridRegistrar {
    explicit ReportGridRegistrar(const ReportGridSpec& ASpec);
};

#define QUORLA_REGISTER_REPORT_GRID(table) \
    static const ReportGridRegistrar QUORLA_REPORT_CONCAT(quorlaReportGrid_, __COUNTER__)(table)
#ifndef QUORLA_REPORT_CONCAT
#define QUORLA_REPORT_CONCAT2(a, b) a##b
#define QUORLA_REPORT_CONCAT(a, b) QUORLA_REPORT_CONCAT2(a, b)
#endif
