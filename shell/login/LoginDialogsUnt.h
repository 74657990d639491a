#pragma once
// The dialogs around the sign-in: server address, credential check, open sessions
// and the forced password change.
#include "framework/formfoundation/frmBaseUnt.h"

class QAction;
class QComboBox;
class QPushButton;
class GridView;
class TDataSource;
class Label;
class SpinEdit;
class TClientDataSet;
class TextEdit;
class TTCPClient;

class TfrmServ : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmServ(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    Label* lbTexto;
    QComboBox* edURLServer;
    SpinEdit* edPuerto;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
    TClientDataSet* tbTrabajo;
};

class TfrmUser : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmUser(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TTCPClient* svrCont = nullptr;
    int FEmpresaId = 0;
    TextEdit* edNombreEmpr;
    TextEdit* edUserId;
    TextEdit* edPassWd;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
    TClientDataSet* tbUsuario;
};

class TfrmUsrs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmUsrs(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void acFinalizarExecute();

    TTCPClient* svrCont = nullptr;
    int FEmpresaId = 0;
    int FUsuarioId = 0;
    int FTipoUsr = 0;
    GridView* tvDatos;
    TDataSource* dsDatos;
    TClientDataSet* tbDatos;
    QAction* acFinalizar;
    QAction* acRegresar;

private:
    void updateActions();
};

class TfrmCPas : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCPas(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    QString FUserId;
    TTCPClient* svrCont = nullptr;
    Label* lbUsuario;
    TextEdit* edCurPass;
    TextEdit* edNewPass;
    TextEdit* edConPass;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
};
