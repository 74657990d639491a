#pragma once
// The listings of budget documents and the accounting reconciliations of the budget on
// the report family: the budget year shown and sent, a date range, the expense item
// range or one item checked against the budget year, the beneficiary, the document
// types and the ledger account of the accounting reports.
//
//   const BudgetDocReportDef kDef{.formClass = "TfrmExpenseExecutionReportRegV", .kind = BudgetDocReportKind::Listing, ...};
//   const ReportSpec kSpec = budgetDocReportSpec(kDef);
//   class TfrmExpenseExecutionReportRegV : public BudgetDocReportForm { ... (kSpec, kDef) ... };
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class QLabel;
class TFindPres;

enum class BudgetDocReportKind {
    Range,        // the date range and the item range (certificates)
    Listing,      // one item (with its detail shown), the date range and the beneficiary
    Accounting,   // one item, the document types and the ledger account; always ends in the data view
};

struct BudgetDocReportDef {
    QString formClass;
    QString caption;
    QString module{};            // "EXPENSEEXECUTIONREPORT"
    QString method{};            // "getReservaDetImpr" (TPresupto)
    QString index{};             // "FechaDoc;ReservaId"
    QString printCode{};         // "EXPENSEEXECUTIONREPORTREG"
    QString detailCode{};        // the design when the item detail is ticked ("" = printCode)
    QString programCode{};       // the design right's program
    QString resultClass{};       // the data view
    QString resultLibrary{};     // the library it opens under ("" = the module's)
    BudgetDocReportKind kind = BudgetDocReportKind::Range;
    QString itemMethod = QStringLiteral("getRubroXRubroId");   // checks the typed item (TPresupto)
    bool income = false;       // income items (the look-up)
    QString alcance{};           // sent with the document types ("RC"; "" = not sent)
    std::function<ModuleData*(QObject*)> dataModule;
};

ReportSpec budgetDocReportSpec(const BudgetDocReportDef& ADef);

class BudgetDocReportForm : public ReportLauncherForm {
    Q_OBJECT
public:
    BudgetDocReportForm(const ReportSpec& ASpec, const BudgetDocReportDef& ADef, QObject* AOwner);

    // The budget year read first: the item check is asked and refused on it.
    void doCreateForm(StringList& AParams) override;

    int FVigencia = 0;
    QString FAlcance;
    TFindPres* FFindPres = nullptr;
    QLabel* lbVigencia = nullptr;

protected:
    void afterCreate() override;
    void validate() override;
    void fillParams(TClientDataSet& AParams) override;
    QString printCode() override;

private:
    BudgetDocReportDef FDef;
};
