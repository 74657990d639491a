#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// The search criteria (tbParams) have fixed fields and start without a row, so the
// first load asks for every cross-reference; the other datasets take their fields from
// the replies.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kProductsBySupplierBpl = QStringLiteral("PRODUCTSBYSUPPLIER.BPL");

class TdmProductsBySupplier : public ModuleData {
    Q_OBJECT
public:
    explicit TdmProductsBySupplier(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // the list
    TClientDataSet* tbRegistro;   // the cross-reference being edited
    TClientDataSet* tbTrabajo;    // a validated code, the row a save returns
    TClientDataSet* tbParams;     // the search criteria: TerceroId, ProductoId, NombreArt, Registros
};

ModuleData* makeProductsBySupplierData(QObject* owner);
