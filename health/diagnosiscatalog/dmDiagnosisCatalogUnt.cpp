#include "health/diagnosiscatalog/dmDiagnosisCatalogUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library and
// ask their rights on it.
const CatalogDefaults kDefaults{.library = "DIAGNOSISCATALOG.BPL", .serverClass = "THospital", .module = "DIAGNOSISCATALOG"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : {"tbDatos", "tbRegistro", "tbTrabajo"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbParams"),
                           {{QStringLiteral("Diagnostico"), ftString, 20}, {QStringLiteral("NombreDiag"), ftString, 20}},
                           {},
                           {}});
    return out;
}

} // namespace

TdmDiagnosisCatalog::TdmDiagnosisCatalog(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmDiagnosisCatalog"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

ModuleData* makeDiagnosisCatalogData(QObject* owner)
{
    return new TdmDiagnosisCatalog(owner);
}
