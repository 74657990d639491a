#include "purchasing/productsbysupplier/dmProductsBySupplierUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library,
// call the inventory server class and ask their rights on the module.
const CatalogDefaults kDefaults{.library = "PRODUCTSBYSUPPLIER.BPL", .serverClass = "TInventar", .module = "PRODUCTSBYSUPPLIER"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {{.name = "tbDatos"},
            {.name = "tbRegistro"},
            {.name = "tbTrabajo"},
            {.name = "tbParams",
             .fields = {{"TerceroId", ftInteger}, {"ProductoId", ftInteger}, {"NombreArt", ftString, 30}, {"Registros", ftInteger}}}};
}

} // namespace

TdmProductsBySupplier::TdmProductsBySupplier(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmProductsBySupplier"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

ModuleData* makeProductsBySupplierData(QObject* owner)
{
    return new TdmProductsBySupplier(owner);
}
