#include "health/preventionprograms/dmPreventionProgramsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their editors open under the module's library,
// call the hospital's methods and ask their rights on the module.
const CatalogDefaults kDefaults{.library = "PREVENTIONPROGRAMS.BPL", .serverClass = "THospital", .module = "PREVENTIONPROGRAMS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmPreventionPrograms::TdmPreventionPrograms(QObject* AOwner)
    : ModuleData(AOwner, {"tbDatos", "tbTrabajo", "tbDetalle", "tbPrograma", "tbRegistro"})
{
    setObjectName(QStringLiteral("dmPreventionPrograms"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbPrograma = dataset(QStringLiteral("tbPrograma"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
}

ModuleData* makePreventionProgramsData(QObject* owner)
{
    return new TdmPreventionPrograms(owner);
}
