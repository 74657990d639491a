#pragma once
// The InventoryBalance module's data module, one per form: the inventory periods
// (tbPeriodo: PeriodoId, NombrePer), the warehouses (tbBodega: BodegaId, CodigoBod,
// NombreBod), the balance rows (tbDatos) with the field the client adds to them
// (tbDatosFld: CostoTCalc) and scratch rows (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its form is opened under it.
inline const QString kInventoryBalanceBpl = QStringLiteral("INVENTORYBALANCE.BPL");

class TdmInventoryBalance : public ModuleData {
    Q_OBJECT
public:
    explicit TdmInventoryBalance(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;
    TClientDataSet* tbBodega;
    TClientDataSet* tbDatos;
    TClientDataSet* tbDatosFld;
    TClientDataSet* tbTrabajo;
};
