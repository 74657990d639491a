#pragma once
// The InventoryClose module's data module, owned by its form: the inventory periods the
// server lets close (tbPeriodoAC) and those it lets reopen (tbPeriodoCE).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its form is opened and its rights asked under it.
inline const QString kInventoryCloseBpl = QStringLiteral("INVENTORYCLOSE.BPL");

class TdmInventoryClose : public ModuleData {
    Q_OBJECT
public:
    explicit TdmInventoryClose(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodoAC;   // periods that can be closed
    TClientDataSet* tbPeriodoCE;   // periods that can be reopened
};
