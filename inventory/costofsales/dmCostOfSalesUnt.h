#pragma once
// The CostOfSales module's data module, owned by its form: the periods open for processing
// (tbPeriodo), the company's branches (tbSucursal: SucursalId, NombreSuc) and scratch rows
// (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its form is opened under it.
inline const QString kCostOfSalesBpl = QStringLiteral("COSTOFSALES.BPL");

class TdmCostOfSales : public ModuleData {
    Q_OBJECT
public:
    explicit TdmCostOfSales(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;
    TClientDataSet* tbSucursal;
    TClientDataSet* tbTrabajo;
};
