#include "admin/modulecatalog/dmModuleCatalogUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library,
// call the console's methods and ask their rights on "MODULECATALOG.BPL".
const CatalogDefaults kModuleCatalogDefaults{
    .library = kModuleCatalogLibrary,
    .serverClass = "TConsole",
    .module = "MODULECATALOG",
};

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : {"tbModulo", "tbTrabajo", "tbDetalle", "tbRegistro"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbParams"),
        {{QStringLiteral("FechaIni"), ftDateTime}, {QStringLiteral("FechaFin"), ftDateTime},
            {QStringLiteral("Descripcion"), ftString, 200}, {QStringLiteral("Estado"), ftString, 2}},
        {}, {}});
    return out;
}

} // namespace

QUORLA_CATALOG_DEFAULTS(kModuleCatalogDefaults);

TdmModuleCatalog::TdmModuleCatalog(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmModuleCatalog"));
    tbModulo = dataset(QStringLiteral("tbModulo"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

ModuleData* makeModuleCatalogData(QObject* owner) { return new TdmModuleCatalog(owner); }
