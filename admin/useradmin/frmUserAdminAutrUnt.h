#pragma once
// The permission editor ("Permisos x Usuario", "Permisos x Perfil"): one module at a
// time as a tree of menu groups, menu items and program options with three-state
// boxes; Accept sends the granted options of every module.
#include "admin/useradmin/PermissionTreeModel.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <vector>

class CheckStateTree;
class ImageComboBox;
class PageControl;
class QPushButton;
class QTreeWidgetItem;
class TabSheet;
class TdmUserAdmin;

class TfrmUserAdminAutr : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmUserAdminAutr(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Fills the module picker and shows its first module.
    void CargarModulos();
    // The shown tree goes back into the rows, then the chosen module is shown.
    void dbModuloIdPropertiesChange();
    void btAceptarClick();

    static constexpr int FStateFalse = 1;
    static constexpr int FStateTrue = 2;
    static constexpr int FStateGray = 3;

    TdmUserAdmin* dmLocal = nullptr;
    int FUsuarioId = 0;
    int FPerfilId = 0;
    bool FReadOnly = false;   // the session lacks the right to change permissions
    PermissionTreeModel FModel;

    PageControl* pcDatos;
    TabSheet* tsPermisos;
    ImageComboBox* dbModuloId;
    CheckStateTree* tvPermisos;
    QPushButton* btAceptar;
    QPushButton* btCancelar;

private:
    // The model's nodes into the tree widget, and back their states after a click.
    void showTree();
    void refreshStates();
    void boxClicked(QTreeWidgetItem* AItem);
    std::vector<QTreeWidgetItem*> FItems;   // by node
};
