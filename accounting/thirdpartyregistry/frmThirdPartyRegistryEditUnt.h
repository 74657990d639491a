#pragma once
// The third party editor ("Tercero"): identification, names, address, tax status,
// roles with their pages (customer credit and withholdings, billing defaults, supplier
// bank and withholdings, the official-budget code), contacts and a photo. Opened by the
// list with the operation and the focused third party; hands back the saved record as
// "Tercero".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class Action;
class ActionList;
class GridView;
class ServerPhoto;
class QGroupBox;
class QPushButton;
class TDataSource;
class TdmThirdPartyRegistry;
class ToolBar;

class TfrmThirdPartyRegistryEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmThirdPartyRegistryEdit(QObject* AOwner = nullptr);
    ~TfrmThirdPartyRegistryEdit() override;

    TabSheet* tsAdministrativo = nullptr;   // " Administrativo / Contable "
    TabSheet* tsContactos = nullptr;
    PageControl* pcTipoTercero = nullptr;    // the role pages
    TabSheet* tsCliente = nullptr;
    TabSheet* tsFacturacion = nullptr;
    TabSheet* tsProveedor = nullptr;
    TabSheet* tsVendedor = nullptr;
    TabSheet* tsEmpleado = nullptr;
    TabSheet* tsOficial = nullptr;
    QWidget* pnCliente = nullptr;            // the customer's terms
    QGroupBox* gbNatural = nullptr;          // names of a natural person
    QGroupBox* gbJuridica = nullptr;         // names of a legal entity
    QGroupBox* gbGenero = nullptr;
    ServerPhoto* FFoto = nullptr;            // gbFoto: imFotoTerc, btCargarFoto, btBorrarFoto
    QPushButton* btNuevoBen = nullptr;       // reads an identity card (new records)
    ActionList* acContactos = nullptr;
    ToolBar* tbContactos = nullptr;
    Action* acNuevo = nullptr;               // "Agregar Contacto"
    Action* acModificar = nullptr;
    Action* acEliminar = nullptr;
    GridView* tvContacto = nullptr;
    TDataSource* dsContacto = nullptr;

    // The form's work (public so scripts and tests run it).
    void btNuevoBenClick();
    void cbClienteClick();
    void dbTipoTercChange();
    void dbTipoDocPropertiesChange();
    void abrirContacto(int AOperacion);

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void CrearRegistroNuevo() override;
    void EliminarRegistro() override;
    void extraChecks() override;
    void afterSave() override;

private:
    TdmThirdPartyRegistry* dm() const;
    void colocarCampos();
    void crearContactos();
    // A customer's discount, credit limit and commission, each in its range.
    void verificarCondiciones();
    QString valor(const QString& AField) const;
    // The value a box shows now (a combo's chosen item).
    QString valorEditor(const QString& AName) const;
    QWidget* campo(const QString& AName) const { return requireControl(AName); }

    QString FTipoTer;
    bool FNitFiscal = false;      // the identification apart from the code is asked
};
