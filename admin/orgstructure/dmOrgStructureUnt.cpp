#include "admin/orgstructure/dmOrgStructureUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library, call
// the console's server class and ask their rights on "ORGSTRUCTURE.BPL".
const CatalogDefaults kOrgStructureDefaults{
    .library = kOrgStructureLibrary,
    .serverClass = "TConsole",
    .module = "ORGSTRUCTURE",
};
QUORLA_CATALOG_DEFAULTS(kOrgStructureDefaults);

constexpr const char* kDataSets[] = {"tbCarpeta", "tbCargos", "tbCargo", "tbTrabajo"};

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : kDataSets)
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    return out;
}

} // namespace

TdmOrgStructure::TdmOrgStructure(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmOrgStructure"));
    tbCarpeta = dataset(QStringLiteral("tbCarpeta"));
    tbCargos = dataset(QStringLiteral("tbCargos"));
    tbCargo = dataset(QStringLiteral("tbCargo"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

ModuleData* makeOrgStructureData(QObject* AOwner)
{
    return new TdmOrgStructure(AOwner);
}
