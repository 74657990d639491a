#include "inventory/storerequests/dmStoreRequestsUnt.h"

#include "platform/data/ClientDataSet.h"

TdmStoreRequests::TdmStoreRequests(QObject* AOwner) : ModuleData(AOwner, {"tbSolicitud", "tbDetalle", "tbEmpresa"})
{
    setObjectName(QStringLiteral("dmStoreRequests"));
    tbSolicitud = dataset(QStringLiteral("tbSolicitud"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}
