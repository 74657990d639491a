#include "budget/common/BudgetModificationData.h"

#include "budget/common/BudgetRules.h"
#include "platform/data/ClientDataSet.h"

BudgetModificationData::BudgetModificationData(QObject* AOwner) : ModuleData(AOwner, BudgetRules::modificationTables())
{
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbRubro = dataset(QStringLiteral("tbRubro"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}
