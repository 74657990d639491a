#include "budget/revenuerecognition/dmRevenueRecognitionUnt.h"

#include "budget/common/BudgetRules.h"
#include "platform/data/ClientDataSet.h"

TdmRevenueRecognition::TdmRevenueRecognition(QObject* AOwner) : ModuleData(AOwner, BudgetRules::recognitionTables())
{
    setObjectName(QStringLiteral("dmRevenueRecognition"));
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbRubro = dataset(QStringLiteral("tbRubro"));
    tbBalance = dataset(QStringLiteral("tbBalance"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
}

ModuleData* makeRevenueRecognitionData(QObject* AOwner)
{
    return new TdmRevenueRecognition(AOwner);
}
