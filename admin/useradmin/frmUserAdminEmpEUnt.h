#pragma once
// The company to give a user ("Asociar Empresa"): the installation's administrator (type
// 9) types any company's id, looked up when left; every other administrator picks one
// of his own companies by name. The association the server returns goes back as
// "Empresa".
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Label;
class LookupComboBox;
class QPushButton;
class TdmUserAdmin;
class TFindCont3;

class TfrmUserAdminEmpE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmUserAdminEmpE(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmUserAdmin* dmLocal = nullptr;
    TFindCont3* FFindCont = nullptr;
    int FUsuarioId = 0;        // the user the company is given to
    int FTipoUsr = 0;          // the signed-in administrator's type
    ImageComboBox* cbEmpresaId = nullptr;    // the administrator's companies, by name
    LookupComboBox* edEmpresaId = nullptr;   // any company, by id (type 9)
    Label* lbNombreEmpr = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
