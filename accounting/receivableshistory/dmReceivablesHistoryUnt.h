#pragma once
// The ReceivablesHistory module's data module, owned by its form: the company's
// accounting periods (tbPeriodo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its form is opened under it.
inline const QString kReceivablesHistoryBpl = QStringLiteral("RECEIVABLESHISTORY.BPL");

class TdmReceivablesHistory : public ModuleData {
    Q_OBJECT
public:
    explicit TdmReceivablesHistory(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;
};
