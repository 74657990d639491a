#include "admin/companymigration/dmCompanyMigrationUnt.h"

TdmCompanyMigration::TdmCompanyMigration(QObject* AOwner) : ModuleData(AOwner, {"tbTrabajo"})
{
    setObjectName(QStringLiteral("dmCompanyMigration"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
