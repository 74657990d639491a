#pragma once
// One certificate or adjustment ("Disponibilidad Presupuestal"), opened in the list's
// tab: its header, its lines with what registrations took and what is left, the
// registrations taken from it (each opens its own document) and the paste of lines.
#include "budget/common/BudgetDocForm.h"

class TfrmBudgetAvailabilityDocm : public BudgetDocForm {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityDocm(QObject* AOwner = nullptr);
};
