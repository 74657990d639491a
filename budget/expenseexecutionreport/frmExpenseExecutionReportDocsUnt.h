#pragma once
// The listings of the expense documents (availability certificates, budget
// registrations, payment definitives) and the two accounting reconciliations (payment
// definitives, and the budget's income collections).
#include "budget/common/BudgetDocReport.h"

class TfrmExpenseExecutionReportDspV : public BudgetDocReportForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportDspV(QObject* AOwner = nullptr);
};

class TfrmExpenseExecutionReportRegV : public BudgetDocReportForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportRegV(QObject* AOwner = nullptr);
};

class TfrmExpenseExecutionReportDefV : public BudgetDocReportForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportDefV(QObject* AOwner = nullptr);
};

class TfrmExpenseExecutionReportCndV : public BudgetDocReportForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportCndV(QObject* AOwner = nullptr);
};

class TfrmExpenseExecutionReportCnpV : public BudgetDocReportForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportCnpV(QObject* AOwner = nullptr);
};
