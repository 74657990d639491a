#pragma once
// The module menu ("Menú Aplicación"), from which the shell builds its ribbon: the tree
// of modules and their groups on the left with the module actions, the items of the
// selected group on the right with the item editor, and items dragged from the list
// onto another group to move them there.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QSplitter;
class TreeList;
class TreeListNode;

class TfrmProgramAdminMen2 : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmProgramAdminMen2(QObject* AOwner = nullptr);

    // Builds the tree anew from the server and selects the root.
    void doUpdateForm(StringList& AParams) override;

    // The list follows the selected node: a group's items, nothing for the root or a module.
    void tvArbolChange(TreeListNode* ANode);
    // Whether items dropped on the node would move there.
    bool canDropOn(TreeListNode* ANode) const;
    // Moves the focused item into the group of the node (only a group node moves it).
    void MoverCargoGrid(TreeListNode* ANode);
    // New (0), edit (1), delete (2) of a module: the module editor, modally.
    void openModuleEditor(int AOperation);
    void ModuloEditFinish(QObject* ASender, StringList& AResults);

    TreeListNode* selectedNode() const;

    TreeList* tvArbol = nullptr;
    ToolBar* tbModulos = nullptr;
    QSplitter* spDivisor = nullptr;
    Action* acModNuevo = nullptr;
    Action* acModEditar = nullptr;
    Action* acModEliminar = nullptr;

protected:
    void createActions() override;

private:
    void clearItems();
    bool FTreeChangeAttached = false;
};
