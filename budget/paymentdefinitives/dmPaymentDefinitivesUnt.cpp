#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"

#include "budget/common/BudgetRules.h"
#include "platform/data/ClientDataSet.h"

TdmPaymentDefinitives::TdmPaymentDefinitives(QObject* AOwner) : ModuleData(AOwner, BudgetRules::paymentDefinitiveTables())
{
    setObjectName(QStringLiteral("dmPaymentDefinitives"));
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbRubro = dataset(QStringLiteral("tbRubro"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbContable = dataset(QStringLiteral("tbContable"));
    tbPagos = dataset(QStringLiteral("tbPagos"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
}

ModuleData* makePaymentDefinitivesData(QObject* AOwner)
{
    return new TdmPaymentDefinitives(AOwner);
}
