#pragma once
// The ComboConsumption module's data module, owned by its form: scratch rows (tbTrabajo:
// the code checks, the invoice types, the note created) and a parameter table made in
// memory that the run does not send (tbParams).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kComboConsumptionBpl = QStringLiteral("COMBOCONSUMPTION.BPL");

class TdmComboConsumption : public ModuleData {
    Q_OBJECT
public:
    explicit TdmComboConsumption(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
