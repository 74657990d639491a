#pragma once
// The year's budget registrations ("Registro Presupuestal"), or with "TipoRsvId=A" their
// adjustments ("Ajustes a Registros Presupuestales"); the "Disponib." cell opens the source
// certificate (the adjusted registration in the adjustment list), and registrations are
// pasted from the clipboard.
#include "budget/common/BudgetDocListForm.h"

class TfrmBudgetRegistrationsView : public BudgetDocListForm {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsView(QObject* AOwner = nullptr);
};
