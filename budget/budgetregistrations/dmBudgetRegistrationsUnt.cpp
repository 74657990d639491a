#include "budget/budgetregistrations/dmBudgetRegistrationsUnt.h"

#include "budget/common/BudgetRules.h"
#include "platform/data/ClientDataSet.h"

TdmBudgetRegistrations::TdmBudgetRegistrations(QObject* AOwner) : ModuleData(AOwner, BudgetRules::registrationTables())
{
    setObjectName(QStringLiteral("dmBudgetRegistrations"));
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbRubro = dataset(QStringLiteral("tbRubro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
}

ModuleData* makeBudgetRegistrationsData(QObject* AOwner)
{
    return new TdmBudgetRegistrations(AOwner);
}
