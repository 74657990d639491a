#pragma once
// "Tienda de Productos": the online store's tree of folders under "Mi Empresa" on the
// left with the folder actions, the products of the selected folder on the right with
// the product actions; a product dragged onto another folder moves there.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QSplitter;
class ToolBar;
class TreeList;
class TreeListNode;

class TfrmProductCatalogEstr : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmProductCatalogEstr(QObject* AOwner = nullptr);

    // Builds the tree anew from the server, selects the root and lists its products.
    void doUpdateForm(StringList& AParams) override;

    // The grid follows the selected folder.
    void tvCarpetasChange(TreeListNode* ANode);
    // Whether a product dropped on the node would move there: a folder other than the
    // one shown, and the right to change the store.
    bool canDropOn(TreeListNode* ANode) const;
    // Moves the focused product into the node's folder; its row leaves the grid.
    void MoverCargoGrid(TreeListNode* ANode);
    // New (0), edit (1), delete (2) of a folder: the folder editor, modally.
    void acNuevoEstExecute(int AOperation);
    void CarpetaEditFinish(StringList& AResults);

    TreeListNode* selectedNode() const;

    TreeList* tvCarpetas = nullptr;
    ToolBar* tbEstructura = nullptr;
    QSplitter* spDivisor = nullptr;
    Action* acNuevoEst = nullptr;
    Action* acEditarEst = nullptr;
    Action* acEliminarEst = nullptr;

protected:
    void createActions() override;
    StringList editorParamList(int AOperation) const override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    bool FTreeChangeAttached = false;
    bool FFolderShown = false;   // the grid holds the products of the folder in the "CarpetaId" key
};
