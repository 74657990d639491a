#pragma once
// The emergency admission notice ("Ingreso a Urgencias"): the server creates it at the
// admission desk; here it is completed from the admission's first consultation and
// triage, corrected and annulled.
#include "health/insurerauthorizations/AuthorizationEditor.h"

class Memo;
class RadioGroup;
class TextEdit;

class TfrmInsurerAuthorizationsIUrg : public TAuthorizationEditor {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsIUrg(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // Fills the notice's empty clinical fields from the consultation and, when it has
    // none, the triage level from the admission.
    void CargarInfoConsulta(TClientDataSet& AConsulta, TClientDataSet& AIngreso);

    TextEdit* dbEMail = nullptr;
    Memo* dbJustifica = nullptr;
    RadioGroup* rgPrioridad = nullptr;
};
