#pragma once
// The ExpenseExecutionQuery module's data module, one per inquiry or movement form: the
// inquiry's rows (tbBalance), the documents behind a figure (tbAuxiliar), the branches
// (tbTrabajo), the drill-down request (tbParams) and the company row (tbEmpresa).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

inline const QString kExpenseExecutionQueryBpl = QStringLiteral("EXPENSEEXECUTIONQUERY.BPL");

class TdmExpenseExecutionQuery : public ModuleData {
    Q_OBJECT
public:
    explicit TdmExpenseExecutionQuery(QObject* AOwner = nullptr);

    TClientDataSet* tbBalance;
    TClientDataSet* tbAuxiliar;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbEmpresa;
};
