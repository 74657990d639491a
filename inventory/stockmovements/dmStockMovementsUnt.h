#pragma once
// The StockMovements module's data module, owned by its form: the note being made
// (tbRegistro, with the fields of tbMovitoFld), the purchase it consumes (tbFactura), the
// company's branches (tbSucursal) and the note the server stored (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kStockMovementsBpl = QStringLiteral("STOCKMOVEMENTS.BPL");

class TdmStockMovements : public ModuleData {
    Q_OBJECT
public:
    explicit TdmStockMovements(QObject* AOwner = nullptr);

    TClientDataSet* tbRegistro;
    TClientDataSet* tbMovitoFld;
    TClientDataSet* tbFactura;
    TClientDataSet* tbSucursal;
    TClientDataSet* tbTrabajo;
};

// The data module factory the module's tables name.
ModuleData* makeStockMovementsData(QObject* owner);
