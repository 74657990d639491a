#pragma once
// The income execution reports: by item monthly (View), over a span of months (VTri)
// and by budget year with the roll-up (VVig), and the income execution book document
// by document (EjIV).
#include "budget/common/BudgetExecutionReport.h"

class TfrmIncomeExecutionReportView : public BudgetExecutionForm {
    Q_OBJECT
public:
    explicit TfrmIncomeExecutionReportView(QObject* AOwner = nullptr);
};

class TfrmIncomeExecutionReportVTri : public BudgetExecutionForm {
    Q_OBJECT
public:
    explicit TfrmIncomeExecutionReportVTri(QObject* AOwner = nullptr);
};

class TfrmIncomeExecutionReportVVig : public BudgetExecutionForm {
    Q_OBJECT
public:
    explicit TfrmIncomeExecutionReportVVig(QObject* AOwner = nullptr);
};

class TfrmIncomeExecutionReportEjIV : public BudgetExecutionForm {
    Q_OBJECT
public:
    explicit TfrmIncomeExecutionReportEjIV(QObject* AOwner = nullptr);
};
