#include "inventory/stockmovements/dmStockMovementsUnt.h"

#include "platform/data/ClientDataSet.h"

TdmStockMovements::TdmStockMovements(QObject* AOwner)
    : ModuleData(AOwner, {{.name = QStringLiteral("tbRegistro")},
                          {.name = QStringLiteral("tbMovitoFld"),
                           .fields = {{QStringLiteral("MovitoId"), ftInteger},
                                      {QStringLiteral("Alcance"), ftString, 2},
                                      {QStringLiteral("TipoDocId"), ftString, 4},
                                      {QStringLiteral("NombreTDoc"), ftString, 120},
                                      {QStringLiteral("Documento"), ftInteger},
                                      {QStringLiteral("FechaDoc"), ftDateTime},
                                      {QStringLiteral("SucursalId"), ftInteger},
                                      {QStringLiteral("BodegaId"), ftInteger},
                                      {QStringLiteral("CodigoBod"), ftString, 10},
                                      {QStringLiteral("NombreBod"), ftString, 120},
                                      {QStringLiteral("MotivoId"), ftInteger},
                                      {QStringLiteral("CodigoMot"), ftString, 10},
                                      {QStringLiteral("NombreMot"), ftString, 120},
                                      {QStringLiteral("Descripcion"), ftString, 250}}},
                          {.name = QStringLiteral("tbFactura")},
                          {.name = QStringLiteral("tbSucursal")},
                          {.name = QStringLiteral("tbTrabajo")}})
{
    setObjectName(QStringLiteral("dmStockMovements"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbMovitoFld = dataset(QStringLiteral("tbMovitoFld"));
    tbFactura = dataset(QStringLiteral("tbFactura"));
    tbSucursal = dataset(QStringLiteral("tbSucursal"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

ModuleData* makeStockMovementsData(QObject* owner)
{
    return new TdmStockMovements(owner);
}
