#pragma once
// Change of the signed-in user's password.
#include "framework/formfoundation/frmBaseUnt.h"

class QPushButton;
class TextEdit;
class TTCPClient;

class TfrmPass : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPass(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TTCPClient* svrCont = nullptr;
    TextEdit* edCurPass;
    TextEdit* edNewPass;
    TextEdit* edConPass;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
};
