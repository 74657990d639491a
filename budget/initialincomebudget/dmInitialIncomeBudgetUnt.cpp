#include "budget/initialincomebudget/dmInitialIncomeBudgetUnt.h"

TdmInitialIncomeBudget::TdmInitialIncomeBudget(QObject* AOwner) : BudgetModificationData(AOwner)
{
    setObjectName(QStringLiteral("dmInitialIncomeBudget"));
}

ModuleData* makeInitialIncomeBudgetData(QObject* AOwner)
{
    return new TdmInitialIncomeBudget(AOwner);
}
