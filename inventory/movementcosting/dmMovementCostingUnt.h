#pragma once
// The MovementCosting module's data module, one per form: the periods of the form's list
// (tbPeriodo), the audit rows of a period (tbTrabajo) and the field the client adds to
// them (tbTrabajoFld: diferencia, the accounting net less the inventory net, worked out
// as each row is loaded).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened under it.
inline const QString kMovementCostingBpl = QStringLiteral("MOVEMENTCOSTING.BPL");

class TdmMovementCosting : public ModuleData {
    Q_OBJECT
public:
    explicit TdmMovementCosting(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbTrabajoFld;

    // Before each audit row is posted: diferencia = NetoCont - NetoInv (only when the row
    // has the three fields).
    static void tbTrabajoBeforePost(TClientDataSet& ARow);
};
