#pragma once
// The expense execution reports by budget item: monthly (View), over a span of months
// (VTri) and by budget year with the roll-up up the item tree (VVig).
#include "budget/common/BudgetExecutionReport.h"

class TfrmExpenseExecutionReportView : public BudgetExecutionForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportView(QObject* AOwner = nullptr);
};

class TfrmExpenseExecutionReportVTri : public BudgetExecutionForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportVTri(QObject* AOwner = nullptr);
};

class TfrmExpenseExecutionReportVVig : public BudgetExecutionForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportVVig(QObject* AOwner = nullptr);
};
