#include "assets/assetgroups/dmAssetGroupsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = "ASSETGROUPS.BPL", .serverClass = "TActivoFijo", .module = "ASSETGROUPS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {{.name = "tbDatos"},
            {.name = "tbRegistro"},
            {.name = "tbTrabajo"},
            {.name = "tbParams",
             .fields = {TFieldDef("CodigoAct", ftString, 8), TFieldDef("Depreciable", ftString, 1),
                        TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime),
                        TFieldDef("ProveedorId", ftInteger), TFieldDef("ResponsableId", ftInteger),
                        TFieldDef("GrupoActId", ftInteger)}}};
}

} // namespace

TdmAssetGroups::TdmAssetGroups(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmAssetGroups"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

ModuleData* makeAssetGroupsData(QObject* owner)
{
    return new TdmAssetGroups(owner);
}
