#pragma once
// "Areas / Dependencias": the company's tree of areas on the left with the area actions,
// the positions of the selected area on the right with the position editor, a position
// dragged onto another area to move it there. Also the pick list of a position or of an
// area ("AREA=SI").
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QSplitter;
class QToolButton;
class TreeList;
class TreeListNode;

class TfrmOrgStructureView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmOrgStructureView(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Builds the tree anew from the server, selects the root and lists its positions.
    void doUpdateForm(StringList& AParams) override;

    // The grid follows the selected area.
    void tvCarpetasChange(TreeListNode* ANode);
    // Whether a position dropped on the node would move there.
    bool canDropOn(TreeListNode* ANode) const;
    // Moves the focused position into the node's area; the row leaves the grid.
    void MoverCargo(TreeListNode* ANode);
    // New (0), edit (1), delete (2) of an area: the area editor, modally.
    void openAreaEditor(int AOperation);
    void CarpetaEditFinish(QObject* ASender, StringList& AResults);
    // What the pick returns: the selected area's code, or the focused position's.
    QString pickedCode() const;

    TreeListNode* selectedNode() const;
    bool FIndArea = false;   // the pick returns an area

    TreeList* tvCarpetas = nullptr;
    ToolBar* tbEstructura = nullptr;
    QSplitter* spDivisor = nullptr;
    Action* acNuevoCar = nullptr;
    Action* acEditarCar = nullptr;
    Action* acEliminarCar = nullptr;
    QToolButton* btAceptar2 = nullptr;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    StringList editorParamList(int AOperation) const override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Enter, Insert and Delete on the tree or the grid; true when the key was taken.
    bool handleKey(QObject* AWatched, int AKey);
    bool FTreeChangeAttached = false;
};
