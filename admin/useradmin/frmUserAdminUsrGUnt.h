#pragma once
// A user added to a profile ("Usuario Perfil"): the user's code, looked up as it is typed
// and checked when left; the member row the server returns goes back as "Usuario".
#include "framework/formfoundation/frmBaseUnt.h"

class Label;
class LookupComboBox;
class QPushButton;
class TdmUserAdmin;
class TFindCont;

class TfrmUserAdminUsrG : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmUserAdminUsrG(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmUserAdmin* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
    int FPerfilId = 0;
    LookupComboBox* edCodigoUsr = nullptr;   // its Tag: the UsuarioId of the code checked
    Label* lbNombreUsr = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
