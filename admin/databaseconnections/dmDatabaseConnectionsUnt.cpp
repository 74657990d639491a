#include "admin/databaseconnections/dmDatabaseConnectionsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library,
// call the console's methods and ask their rights on "DATABASECONNECTIONS.BPL".
const CatalogDefaults kDatabaseConnectionsDefaults{
    .library = "DATABASECONNECTIONS.BPL",
    .serverClass = "TConsole",
    .module = "DATABASECONNECTIONS",
};

} // namespace

QUORLA_CATALOG_DEFAULTS(kDatabaseConnectionsDefaults);

TdmDatabaseConnections::TdmDatabaseConnections(QObject* AOwner)
    : ModuleData(AOwner, {"tbDatos", "tbConexion", "tbTrabajo"})
{
    setObjectName(QStringLiteral("dmDatabaseConnections"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbConexion = dataset(QStringLiteral("tbConexion"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

ModuleData* makeDatabaseConnectionsData(QObject* owner)
{
    return new TdmDatabaseConnections(owner);
}
