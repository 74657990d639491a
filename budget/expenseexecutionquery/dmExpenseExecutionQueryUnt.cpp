#include "budget/expenseexecutionquery/dmExpenseExecutionQueryUnt.h"

#include "budget/common/BudgetExecutionInquiry.h"
#include "platform/data/ClientDataSet.h"

TdmExpenseExecutionQuery::TdmExpenseExecutionQuery(QObject* AOwner)
    : ModuleData(AOwner, {{QStringLiteral("tbBalance")},
                          {QStringLiteral("tbAuxiliar")},
                          {QStringLiteral("tbTrabajo")},
                          {QStringLiteral("tbParams"), budgetInquiryParamFields()},
                          {QStringLiteral("tbEmpresa")}})
{
    setObjectName(QStringLiteral("dmExpenseExecutionQuery"));
    tbBalance = dataset(QStringLiteral("tbBalance"));
    tbAuxiliar = dataset(QStringLiteral("tbAuxiliar"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}
