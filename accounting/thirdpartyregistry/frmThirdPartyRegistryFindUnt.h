#pragma once
// The search dialog of the third party list ("Buscar Terceros"): code, name, roles,
// seller, how many rows and blocked or not. The list keeps it between searches; its ten
// result lines are the list's search criteria.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckBox;
class ImageComboBox;
class LookupComboBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TdmThirdPartyRegistry;
class TextEdit;
class TFindCont;

class TfrmThirdPartyRegistryFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmThirdPartyRegistryFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    TextEdit* edNumeroNit;
    TextEdit* edNombre1;
    CheckBox* cbCliente;
    CheckBox* cbProveedor;
    CheckBox* cbVendedor;
    CheckBox* cbEmpleado;
    CheckBox* cbTransportador;
    LookupComboBox* edTerceroId;
    QLabel* lbTerceroId;
    SpinEdit* edRegistros;
    ImageComboBox* cbEstado;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void edTerceroIdPropertiesValidate(QVariant& ADisplayValue, QString& AErrorText, bool& AError);

    TdmThirdPartyRegistry* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};
