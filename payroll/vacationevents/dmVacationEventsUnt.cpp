#include "payroll/vacationevents/dmVacationEventsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = kVacationEventsLibrary, .serverClass = "TNomina", .module = "VACATIONEVENTS"};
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
        {.name = "tbArchivo"},
        {.name = "tbHistorico",
         .fields = {TFieldDef("Periodo", ftInteger), TFieldDef("PeriodoIni", ftDate), TFieldDef("PeriodoFin", ftDate),
                    TFieldDef("DiasVac", ftInteger), TFieldDef("DiasPago", ftInteger), TFieldDef("Saldo", ftInteger)}},
    };
}

} // namespace

TdmVacationEvents::TdmVacationEvents(QObject* AOwner)
    : EventData(AOwner, tables(), eventImportSpec(QStringLiteral("cargarNovedadesVac")))
{
    setObjectName(QStringLiteral("dmVacationEvents"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbHistorico = dataset(QStringLiteral("tbHistorico"));
}

ModuleData* makeVacationEventsData(QObject* owner)
{
    return new TdmVacationEvents(owner);
}
