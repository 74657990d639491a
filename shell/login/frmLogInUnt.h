#pragma once
// The sign-in form: server, company, user and password; fills the session.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class LinkLabel;
class PageControl;
class QLabel;
class QPushButton;
class TClientDataSet;
class TextEdit;

class TfrmLogIn : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmLogIn(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    void btIngresarClick();
    bool VerificarVersionEmpresa(int AEmpresaId);
    void lkServidorClick();
    void lbRecordarClick();
    void lbSesionesClick();

    int FEmprLogIn = 0;
    int GEmpresaId = 0;
    int GUsuarioId = 0;
    int GTipoUsr = 0;

    PageControl* pcCaptura;
    QLabel* imLogIn;
    LinkLabel* lkServidor;
    LinkLabel* lbRecordar;
    LinkLabel* lbSesiones;
    TextEdit* edUserId;
    TextEdit* edPassWd;
    QPushButton* btIngresar;
    QLabel* lbEmpresa;
    ImageComboBox* cbEmpresaId;
    TClientDataSet* tbTrabajo;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool conEmpresa() const;
    void signIn();
};
