#include "accounting/accountswap/dmAccountSwapUnt.h"

TdmAccountSwap::TdmAccountSwap(QObject* AOwner)
    : ModuleData(AOwner, {{.name = "tbParams",
                           .fields = {TFieldDef("CuentaVieja", ftString, 16), TFieldDef("CuentaNueva", ftString, 16),
                                      TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime),
                                      TFieldDef("Prefijos", ftString, 120), TFieldDef("TiposDoc", ftString, 120),
                                      TFieldDef("Sistema", ftInteger), TFieldDef("Documento", ftInteger),
                                      TFieldDef("DocFinal", ftInteger), TFieldDef("ProyectoId", ftInteger),
                                      TFieldDef("TerceroId", ftInteger)}},
                          {.name = "tbDatos"},
                          {.name = "tbTrabajo"},
                          {.name = "tbCuenta"},
                          {.name = "tbPrefijos"},
                          {.name = "tbTipoDocu"},
                          {.name = "tbEmpresa"}})
{
    setObjectName(QStringLiteral("dmAccountSwap"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbCuenta = dataset(QStringLiteral("tbCuenta"));
    tbPrefijos = dataset(QStringLiteral("tbPrefijos"));
    tbTipoDocu = dataset(QStringLiteral("tbTipoDocu"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}
