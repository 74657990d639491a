#pragma once
// The data module of the expense execution reports: one instance per parameter form,
// holding the parameter row every form of the module shares (created with its one row
// posted; each run edits it), the result, the client columns of the by-budget-year
// report and the company header.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kExpenseExecutionLibrary = QStringLiteral("EXPENSEEXECUTIONREPORT.BPL");

class TdmExpenseExecutionReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmExpenseExecutionReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbParams;
    TClientDataSet* tbTrabajo;
};
