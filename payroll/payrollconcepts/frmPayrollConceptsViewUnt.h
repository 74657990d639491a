#pragma once
// The concept catalogue: the payroll types in a tree on the left and, for the selected
// type, its liquidation concepts by nature (one tab per nature along the bottom). The
// actions open the type and concept editors, the formula and accounting scripts of a
// concept, and copy the grid; a concept dragged onto another nature's tab moves there.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class Action;
class ActionList;
class GridView;
class PageControl;
class TDataSource;
class TdmPayrollConcepts;
class ToolBar;
class TreeList;
class TreeListNode;

class TfrmPayrollConceptsView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayrollConceptsView(QObject* AOwner = nullptr);
    ~TfrmPayrollConceptsView() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the payroll types and the concepts of the first one.
    void doUpdateForm(StringList& AParams) override;

    // Whether a concept of the grid may be dropped on that tab: a tab, and not the
    // current one.
    bool canDrop(int ATab) const;
    // Moves the current concept to the nature of that tab (the server first; the row
    // leaves the list only once it has agreed).
    void dropConcept(int ATab);
    // The nature code of the current tab ("" when none).
    QString currentNature() const;

    // ---- components
    TdmPayrollConcepts* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbTiposNom = nullptr;
    ToolBar* tbConceptos = nullptr;
    TreeList* tvTipoNom = nullptr;
    GridView* tvConcepto = nullptr;
    TDataSource* dsConceptos = nullptr;
    PageControl* tsFiltro = nullptr;
    Action* acNuevoTNom = nullptr;
    Action* acEditarTNom = nullptr;
    Action* acEliminarTNom = nullptr;
    Action* acNuevoConc = nullptr;
    Action* acEditarConc = nullptr;
    Action* acEliminarConc = nullptr;
    Action* acFormula = nullptr;
    Action* acProcCta = nullptr;
    Action* acExcel = nullptr;

private:
    void buildComponents();
    void buildGrid();
    void buildRules();
    void setIniParams();
    void VerificarPermisos();

    void tvTipoNomChange();
    void tsFiltroChange(int ATab);
    void acNuevoTNomExecute(int AOperacion);
    void acNuevoConcExecute(int AOperacion);
    void openScript(const QString& AClass);
    void TipoNomEditFinish(StringList& AResults);
    void ConceptoEditFinish(StringList& AResults);
    TreeListNode* addTypeNode(const QString& ACaption, int ATipoNomId);
    bool typeSelected() const;
    bool oneConcept() const;

    bool FLoading = false;
};
