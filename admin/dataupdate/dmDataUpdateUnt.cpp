#include "admin/dataupdate/dmDataUpdateUnt.h"

TdmDataUpdate::TdmDataUpdate(QObject* AOwner) : ModuleData(AOwner, {"tbTrabajo"})
{
    setObjectName(QStringLiteral("dmDataUpdate"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
