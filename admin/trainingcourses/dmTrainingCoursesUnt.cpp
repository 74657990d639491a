#include "admin/trainingcourses/dmTrainingCoursesUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library,
// call the console's methods and ask their rights on "TRAININGCOURSES.BPL".
const CatalogDefaults kTrainingCoursesDefaults{
    .library = "TRAININGCOURSES.BPL",
    .serverClass = "TConsole",
    .module = "TRAININGCOURSES",
};

} // namespace

QUORLA_CATALOG_DEFAULTS(kTrainingCoursesDefaults);

TdmTrainingCourses::TdmTrainingCourses(QObject* AOwner)
    : ModuleData(AOwner, {"tbDatos", "tbCapitulo", "tbTema", "tbRegistro", "tbTrabajo"})
{
    setObjectName(QStringLiteral("dmTrainingCourses"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbCapitulo = dataset(QStringLiteral("tbCapitulo"));
    tbTema = dataset(QStringLiteral("tbTema"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

ModuleData* makeTrainingCoursesData(QObject* owner)
{
    return new TdmTrainingCourses(owner);
}
