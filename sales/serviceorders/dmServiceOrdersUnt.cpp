#include "sales/serviceorders/dmServiceOrdersUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "SERVICEORDERS.BPL", .serverClass = "TInventar", .module = "SERVICEORDERS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbDatos", .beforePost = TdmServiceOrders::tbDatosBeforePost},
        {.name = "tbContrato"},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {TFieldDef("ContratoId", ftInteger), TFieldDef("ContratoNro", ftString, 20),
                    TFieldDef("FechaIni", ftDate), TFieldDef("FechaFin", ftDate), TFieldDef("TerceroId", ftInteger),
                    TFieldDef("Estado", ftString, 2)}},
        {.name = "tbDetalle"},
        {.name = "tbProducto"},
        {.name = "tbDatosFld", .fields = {TFieldDef("NumeroDoc", ftString, 30), TFieldDef("EstadoCalc", ftString, 30)}},
    };
}

} // namespace

TdmServiceOrders::TdmServiceOrders(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmServiceOrders"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbProducto = dataset(QStringLiteral("tbProducto"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
}

void TdmServiceOrders::tbDatosBeforePost(TClientDataSet& ARow)
{
    TField* documento = ARow.FindField(QStringLiteral("Documento"));
    TField* numero = ARow.FindField(QStringLiteral("NumeroDoc"));
    if (documento && numero && !documento->IsNull() && documento->AsLargeInt() > 0) {
        TField* tipo = ARow.FindField(QStringLiteral("TipoDocId"));
        numero->SetAsString((tipo ? tipo->AsString() : QString()) + QLatin1Char('-') +
                            QString::number(documento->AsLargeInt()));
    }
    if (TField* calc = ARow.FindField(QStringLiteral("EstadoCalc"))) {
        TField* estado = ARow.FindField(QStringLiteral("Estado"));
        const QString e = estado ? estado->AsString() : QString();
        calc->SetAsString(e == QLatin1String("AC")   ? QStringLiteral("ACTIVO")
                          : e == QLatin1String("CE") ? QStringLiteral("CERRADO")
                          : e == QLatin1String("AN") ? QStringLiteral("ANULADO")
                                                     : QString());
    }
}

ModuleData* makeServiceOrdersData(QObject* owner)
{
    return new TdmServiceOrders(owner);
}
