#include "inventory/recurringbilling/dmRecurringBillingUnt.h"

#include "platform/data/ClientDataSet.h"

TdmRecurringBilling::TdmRecurringBilling(QObject* AOwner)
    : ModuleData(AOwner, {{.name = QStringLiteral("tbParams"),
                           .fields = {{QStringLiteral("PlantillaId"), ftInteger},
                                      {QStringLiteral("ContratoId"), ftInteger},
                                      {QStringLiteral("TipoDocId"), ftString, 4},
                                      {QStringLiteral("FechaDoc"), ftDateTime},
                                      {QStringLiteral("FormaPagId"), ftInteger},
                                      {QStringLiteral("Vencimiento"), ftDateTime},
                                      {QStringLiteral("Descripcion"), ftMemo}}},
                          {.name = QStringLiteral("tbTiposDoc")},
                          {.name = QStringLiteral("tbTrabajo")}})
{
    setObjectName(QStringLiteral("dmRecurringBilling"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTiposDoc = dataset(QStringLiteral("tbTiposDoc"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams->Append();
    tbParams->Post();
}
