#include "budget/initialincomebudget/dmInitialIncomeBudgetUnt.h"

#include "budget/common/BudgetRules.h"
#include "platform/data/ClientDataSet.h"

TdmInitialIncomeBudget::TdmInitialIncomeBudget(QObject* AOwner) : ModuleData(AOwner, BudgetRules::modificationTables())
{
    setObjectName(QStringLiteral("dmInitialIncomeBudget"));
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

ModuleData* makeInitialIncomeBudgetData(QObject* AOwner)
{
    return new TdmInitialIncomeBudget(AOwner);
}
