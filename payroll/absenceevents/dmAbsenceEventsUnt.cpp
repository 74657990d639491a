#include "payroll/absenceevents/dmAbsenceEventsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = kAbsenceEventsLibrary, .serverClass = "TNomina", .module = "ABSENCEEVENTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbNovedad", .beforePost = &EventData::IndAnexoBeforePost},
        {.name = "tbNovedadFld", .fields = {TFieldDef("IndAnexo", ftInteger)}},
        {.name = "tbParams",
         .fields = {TFieldDef("FechaIni", ftDate), TFieldDef("FechaFin", ftDate), TFieldDef("TerceroId", ftInteger),
                    TFieldDef("TipoAusId", ftInteger), TFieldDef("Estado", ftString, 2)}},
        {.name = "tbRegistro"},
        {.name = "tbTipoNov"},
        {.name = "tbArchivo"},
    };
}

} // namespace

TdmAbsenceEvents::TdmAbsenceEvents(QObject* AOwner)
    : EventData(AOwner, tables(), eventImportSpec(QStringLiteral("cargarNovedadesAus")))
{
    setObjectName(QStringLiteral("dmAbsenceEvents"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTipoNov = dataset(QStringLiteral("tbTipoNov"));
}

ModuleData* makeAbsenceEventsData(QObject* owner)
{
    return new TdmAbsenceEvents(owner);
}
