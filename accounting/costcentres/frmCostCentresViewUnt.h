#pragma once
// The cost centres ("Centros de Costo"): every cost centre of the company, group and
// detail, active and blocked; new, edit and delete through the cost-centre editor;
// blocking a detail cost centre. Opened with "RETURN=SI" it is the pick list the
// accounting forms choose cost centres from ("result" = CodigoProy), a new instance
// per request. "ORIGEN=SALUD" (the health modules) shows the income account.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class StateToggleAction;

class TfrmCostCentresView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmCostCentresView(QObject* AOwner = nullptr);

    Action* acBloquear = nullptr;
    Action* acDesBloquear = nullptr;
    StateToggleAction* acBloqueo = nullptr;   // the one button of the two, by the focused row's Estado

    // Blocks an active detail cost centre, unblocks a blocked one (public so scripts and tests run it).
    void acBloquearExecute();

protected:
    void createActions() override;
    void afterLoad() override;
};
