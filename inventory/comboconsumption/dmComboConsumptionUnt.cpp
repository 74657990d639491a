#include "inventory/comboconsumption/dmComboConsumptionUnt.h"

#include "platform/data/ClientDataSet.h"

TdmComboConsumption::TdmComboConsumption(QObject* AOwner)
    : ModuleData(AOwner, {{.name = QStringLiteral("tbTrabajo")},
                          {.name = QStringLiteral("tbParams"),
                           .fields = {{QStringLiteral("FechaIni"), ftDateTime},
                                      {QStringLiteral("FechaDoc"), ftDateTime},
                                      {QStringLiteral("TipoDocId"), ftString, 4},
                                      {QStringLiteral("Documento"), ftString, 20},
                                      {QStringLiteral("TiposDoc"), ftString, 250},
                                      {QStringLiteral("BodegaId"), ftInteger}}}})
{
    setObjectName(QStringLiteral("dmComboConsumption"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
