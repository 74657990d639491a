#include "accounting/resultaccountclosing/dmResultAccountClosingUnt.h"

TdmResultAccountClosing::TdmResultAccountClosing(QObject* AOwner)
    : ModuleData(AOwner, {{.name = "tbTrabajo"},
                          {.name = "tbPeriodo"},
                          {.name = "tbCierres"},
                          // The record the server reads, in this field order; each screen sets its own fields.
                          {.name = "tbParams",
                           .fields = {TFieldDef("SucursalId", ftInteger), TFieldDef("PeriodoId", ftInteger),
                                      TFieldDef("AnoFiscal", ftInteger), TFieldDef("TipoDocId", ftString, 4),
                                      TFieldDef("Documento", ftInteger), TFieldDef("CuentaUtl", ftString, 16),
                                      TFieldDef("CuentaPrd", ftString, 16), TFieldDef("CuentaGyP", ftString, 20),
                                      TFieldDef("CierreId", ftInteger), TFieldDef("CierrexCostos", ftString, 1)}}})
{
    setObjectName(QStringLiteral("dmResultAccountClosing"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbCierres = dataset(QStringLiteral("tbCierres"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
