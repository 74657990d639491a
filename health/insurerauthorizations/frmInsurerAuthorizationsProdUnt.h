#pragma once
// One procedure line of a request ("Procedimiento"): the product's code and the
// quantity, returned to the request as "Servicio"; nothing reaches the server here but
// the code's look-up.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class Label;
class LookupComboBox;
class QPushButton;
class TDataSource;
class TFindHosp;
class TabSheet;
class TdmInsurerAuthorizations;

class TfrmInsurerAuthorizationsProd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsProd(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmInsurerAuthorizations* dmLocal = nullptr;
    TClientDataSet* FDetalle = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TRecOperation FOperacion = rcAdd;

    TabSheet* tsDatos = nullptr;
    TDataSource* dsRegistro = nullptr;
    LookupComboBox* dbCodigoProd = nullptr;
    Label* lbNombreProd = nullptr;
    CalcEdit* dbCantidad = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
