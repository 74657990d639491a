#include "inventory/nationalizations/dmNationalizationsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's tables leave out: their forms open under the module's library,
// call the inventory server class and ask their rights on the module.
const CatalogDefaults kDefaults{.library = "NATIONALIZATIONS.BPL", .serverClass = "TInventar", .module = "NATIONALIZATIONS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

// The totals of an import show with two decimals.
void totalsFormat(TClientDataSet& ARows)
{
    for (const char* name : {"TotalFac", "TotalGto", "TotalNal"})
        if (TField* f = ARows.FindField(QLatin1String(name)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

QList<DataSetSpec> tables()
{
    return {{.name = "tbDatos", .afterOpen = totalsFormat},
            {.name = "tbFactura"},
            {.name = "tbGastos"},
            {.name = "tbNacionalizacion"},
            {.name = "tbTrabajo"},
            {.name = "tbParams",
             .fields = {{"Filtro", ftString, 1},
                        {"FechaIni", ftDate},
                        {"FechaFin", ftDate},
                        {"NacionalId", ftInteger},
                        {"NalFinal", ftInteger},
                        {"TerceroId", ftInteger},
                        {"Estado", ftString, 2}}}};
}

} // namespace

TdmNationalizations::TdmNationalizations(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmNationalizations"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbFactura = dataset(QStringLiteral("tbFactura"));
    tbGastos = dataset(QStringLiteral("tbGastos"));
    tbNacionalizacion = dataset(QStringLiteral("tbNacionalizacion"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

ModuleData* makeNationalizationsData(QObject* owner)
{
    return new TdmNationalizations(owner);
}
