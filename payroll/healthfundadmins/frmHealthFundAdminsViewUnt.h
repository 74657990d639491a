#pragma once
// The social-security administrators ("Admon Seguridad Social"): health insurers,
// pension and severance funds, family compensation funds, occupational-risk insurers
// and parafiscal entities, all or one type ("Entidad=AFP"); new, edit and delete through
// the administrator's editor; lock and unlock; the REPS services of entities pasted from
// a spreadsheet. Opened with "RETURN=SI" it is the pick list payroll and the health
// modules choose an administrator from ("result" = CodigoFdo).
#include "framework/formfoundation/catalog/CatalogListForm.h"

class StateToggleAction;

class TfrmHealthFundAdminsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmHealthFundAdminsView(QObject* AOwner = nullptr);

    Action* acBloquear = nullptr;
    Action* acDesBloquear = nullptr;
    StateToggleAction* acBloqueo = nullptr;   // the one button of the two, by the focused row's Estado
    Action* acPegarReps = nullptr;            // "Pegar Servicios por Entidad"

    // The actions' work (public so scripts and tests run them).
    void acBloquearExecute();
    void acPegarRepsExecute();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void afterLoad() override;
};
