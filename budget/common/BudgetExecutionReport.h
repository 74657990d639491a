#pragma once
// The execution reports by budget item (expense and income twins) on the report
// family: the parameter panel of the monthly, by-period and by-budget-year forms (the
// budget year shown, the month combos, the branches, the item range, the title and, by
// budget year, the year filter), the edited parameter row, the roll-up and year filter
// after the load, and the columns their banded data views share.
//
//   const ReportSpec kVig = budgetExecutionSpec({.formClass = "TfrmExpenseExecutionReportVVig", ...});
//   class TfrmExpenseExecutionReportVVig : public BudgetExecutionForm { ... (kVig, kExpenseVig) ... };
#include "budget/common/BudgetRollup.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"

class QLabel;
class TFindPres;

enum class BudgetExecutionKind {
    Monthly,   // one month: cbPeriodo
    Period,    // a span of months: cbPerInicial .. cbPeriodo
    Year,      // the span split by budget year and rolled up: cbFiltroRubro
    Book,      // the income execution book: a date range, document by document
};

// What tells one execution report from another.
struct BudgetExecutionDef {
    QString formClass;
    QString caption;
    QString title;             // the tab's caption
    QString module;            // "EXPENSEEXECUTIONREPORT"
    QString method;            // "getEjecucionMensualImpr"
    QString printCode;         // "EXPENSEEXECUTIONREPORTEMES"
    QString programCode;       // the design right's program ("" = the library)
    QString resultClass;       // the data view
    QString defaultTitle;      // "EJECUCIÓN PRESUPUESTAL DE GASTOS" ("" = no title: the book)
    BudgetExecutionKind kind = BudgetExecutionKind::Monthly;
    bool previewButton = true; // the button previews (false: it prints)
    bool income = false;       // income items and income figures
    std::function<ModuleData*(QObject*)> dataModule;
};

ReportSpec budgetExecutionSpec(const BudgetExecutionDef& ADef);

// "Todos los Rubros" T, "Rubros Vigencia Actual" V, "Rubros Vigencia Anterior" A.
const StringPairs& budgetYearFilters();
// The text of the branch list when none is checked.
inline const QString kConsolidadoEmpresa = QStringLiteral("CONSOLIDADO EMPRESA");

// The row "Vigencia :" with the label lbVigencia showing the budget year, heading the
// editors of the panel's tab.
QLabel* addBudgetYearRow(QWidget* ATab);

// The budget item look-up (expense or income items of the year) on the panel's item
// boxes (edRubroIni, edRubroFin, edRubro: those the form has), over the "Find"
// connection; the binder is the form's and answers once set active.
TFindPres* bindBudgetItemLookups(ReportLauncherForm& AForm, int AVigencia, bool AIncome);

class BudgetExecutionForm : public ReportLauncherForm {
    Q_OBJECT
public:
    BudgetExecutionForm(const ReportSpec& ASpec, const BudgetExecutionDef& ADef, QObject* AOwner);

    // The family's creation, the budget item look-up answering once the branches are in,
    // and the first month of the span focused (by period and by year).
    void doCreateForm(StringList& AParams) override;

    int FVigencia = 0;
    TFindPres* FFindPres = nullptr;
    QLabel* lbVigencia = nullptr;
    // The year filter chosen ("T" without the combo).
    QString filterValue() const;

protected:
    void afterCreate() override;
    void fillParams(TClientDataSet& AParams) override;
    void afterLoad() override;
    void resultLines(StringList& ALines) override;

private:
    BudgetExecutionDef FDef;
};

// --- the data views
// A column of the views: money in the view's format under a band (-1: none).
ReportColumn budgetColumn(const char* AField, const char* ACaption, int ABand, const QString& AFormat);
// "Rubro", "Nombre del Rubro" and the hidden NivelRubro, under ABand.
QList<ReportColumn> budgetItemColumns(int ABand);
// The columns of a banded view: the item columns under the first band, then the figures.
struct BudgetCol {
    const char* field;
    const char* caption;
    int band;
};
SpecList<ReportColumn> budgetColumns(const QList<BudgetCol>& AColumns, const QString& AFormat);
// "Presupuesto Inicial", "Incorporaciones", "Reducciones", "Presupuesto Definitivo" under band 1.
QList<BudgetCol> budgetModificationColumns();
SpecList<ReportBand> budgetBands(std::initializer_list<const char*> ACaptions);
// The band captions 25 pixels high (by period and by year).
void tallBandHeaders(ReportResultGridForm& AView);
