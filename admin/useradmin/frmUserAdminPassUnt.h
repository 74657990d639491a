#pragma once
// A user's new password ("Asignar palabra clave"): the text typed goes to the server as
// it is, inside the enciphered request, and nowhere else; the server judges it.
#include "framework/formfoundation/frmBaseUnt.h"

class QPushButton;
class TextEdit;
class TdmUserAdmin;

class TfrmUserAdminPass : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmUserAdminPass(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmUserAdmin* dmLocal = nullptr;
    int FUsuarioId = 0;
    TextEdit* edPassWd = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
