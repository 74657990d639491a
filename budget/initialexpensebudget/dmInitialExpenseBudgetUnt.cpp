#include "budget/initialexpensebudget/dmInitialExpenseBudgetUnt.h"

TdmInitialExpenseBudget::TdmInitialExpenseBudget(QObject* AOwner) : BudgetModificationData(AOwner)
{
    setObjectName(QStringLiteral("dmInitialExpenseBudget"));
}

ModuleData* makeInitialExpenseBudgetData(QObject* AOwner)
{
    return new TdmInitialExpenseBudget(AOwner);
}
