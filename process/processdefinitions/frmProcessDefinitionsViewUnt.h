#pragma once
// "Procesos": the folder tree of the company's business areas on the left with the
// folder actions, the processes of the selected folder on the right with the process
// editor and the designers of the current process, a process dragged onto another
// folder to move it there. Also a pick list of processes or of folders.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QSplitter;
class QToolButton;
class TreeList;
class TreeListNode;

class TfrmProcessDefinitionsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmProcessDefinitionsView(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Builds the tree anew from the server, selects the root and lists its processes.
    void doUpdateForm(StringList& AParams) override;

    // The list follows the selected folder.
    void tvCarpetasChange(TreeListNode* ANode);
    // Whether a process dropped on the node would move there.
    bool canDropOn(TreeListNode* ANode) const;
    // Moves the focused process into the node's folder; the row leaves the list.
    void MoverProceso(TreeListNode* ANode);
    // New (0), edit (1), delete (2) of a folder: the folder editor, modally.
    void openFolderEditor(int AOperation);
    void CarpetaEditFinish(QObject* ASender, StringList& AResults);
    // What the pick returns: a folder's code, or the focused process's.
    QString pickedCode() const;

    // The current process version to a folder of seven data-packet files, and back.
    void ExportarProceso();
    void ImportarProceso();

    TreeListNode* selectedNode() const;
    bool FIndProc = false;   // the pick returns a folder

    TreeList* tvCarpetas = nullptr;
    ToolBar* tbEstructura = nullptr;
    QSplitter* spDivisor = nullptr;
    Action* acNuevoCar = nullptr;
    Action* acEditarCar = nullptr;
    Action* acEliminarCar = nullptr;
    QToolButton* btAceptar2 = nullptr;
    Action* acExportar = nullptr;
    Action* acImportar = nullptr;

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
