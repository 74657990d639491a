#include "admin/remoteserverupdate/dmRemoteServerUpdateUnt.h"

TdmRemoteServerUpdate::TdmRemoteServerUpdate(QObject* AOwner)
    : ModuleData(AOwner, {"tbDatos",          "tbRegistro",       "tbDetalle",        "tbRegistroHsp",
                          "tbDetalleHsp",     "tbDetalleQx",      "tbDetalleLiq",     "tbDetallePag",
                          "tbDocumento",      "tbMovimiento",     "tbTrabajo",        "tbHistoria",
                          "tbTercero",        "tbNovedad",        "tbAtencion",       "tbFormData",
                          "tbFormTbl",        "tbComentar",       "tbVacunacion",     "tbOdontograma",
                          "tbTratamiento",    "tbTratamientoDet", "tbTratamientoAtn", "tbIngresoLab",
                          "tbIngresoHijo",    "tbFurips",         "tbFuripsDet",      "tbFuripsData",
                          "tbFuripsDetData",  "tbFuripsRad",      "tbFuripsRadDet",   "tbFuripsRadDetqx",
                          "tbDetalleAdm"})
{
    setObjectName(QStringLiteral("dmRemoteServerUpdate"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbTercero = dataset(QStringLiteral("tbTercero"));
}
