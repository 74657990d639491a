#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"

#include "budget/common/BudgetRules.h"
#include "platform/data/ClientDataSet.h"

TdmBudgetAvailability::TdmBudgetAvailability(QObject* AOwner)
    : ModuleData(AOwner, BudgetRules::documentTables(QStringLiteral("TipoDsp")))
{
    setObjectName(QStringLiteral("dmBudgetAvailability"));
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbRubro = dataset(QStringLiteral("tbRubro"));
    tbBalance = dataset(QStringLiteral("tbBalance"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
}

ModuleData* makeBudgetAvailabilityData(QObject* AOwner)
{
    return new TdmBudgetAvailability(AOwner);
}
