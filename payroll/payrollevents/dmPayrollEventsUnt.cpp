#include "payroll/payrollevents/dmPayrollEventsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "payroll/common/PayrollVocabulary.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = kPayrollEventsLibrary, .serverClass = "TNomina", .module = "PAYROLLEVENTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbNovedad", .beforePost = &TdmPayrollEvents::NovedadBeforePost},
        {.name = "tbNovedadFld", .fields = {TFieldDef("PerGraciaNom", ftString, 50), TFieldDef("IndAnexo", ftInteger)}},
        {.name = "tbParams",
         .fields = {TFieldDef("FechaIni", ftDate), TFieldDef("FechaFin", ftDate), TFieldDef("TerceroId", ftInteger),
                    TFieldDef("ConceptoId", ftInteger), TFieldDef("Registros", ftInteger),
                    TFieldDef("Estado", ftString, 2)}},
        {.name = "tbRegistro"},
        {.name = "tbArchivo"},
    };
}

} // namespace

TdmPayrollEvents::TdmPayrollEvents(QObject* AOwner)
    : EventData(AOwner, tables(), eventImportSpec(QStringLiteral("cargarNovedadesLiq")))
{
    setObjectName(QStringLiteral("dmPayrollEvents"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
}

void TdmPayrollEvents::NovedadBeforePost(TClientDataSet& DataSet)
{
    IndAnexoBeforePost(DataSet);
    TField* nombre = DataSet.FindField(QStringLiteral("PerGraciaNom"));
    const TField* gracia = DataSet.FindField(QStringLiteral("PerGracia"));
    const TField* frecuencia = DataSet.FindField(QStringLiteral("FrecuenciaTN"));
    if (nombre && gracia && frecuencia)
        nombre->SetAsString(Payroll::perGraciaNovedad(gracia->AsInteger(), frecuencia->AsInteger()));
}

ModuleData* makePayrollEventsData(QObject* owner)
{
    return new TdmPayrollEvents(owner);
}
