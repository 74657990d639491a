#pragma once
// The list of one budget document kind for the session's year: the rows the server
// returns for the kept search criteria, and every action on them — search, new,
// duplicate, edit, void, delete, revive, open, close / reopen (one button), print,
// export and verification. Replies and editors' rows go back to the row of their key
// (Vigencia and the document number), whatever row is focused by then.
//
// A member is its table (BudgetDocSpec) plus its data module:
//     TfrmBudgetAvailabilityView(QObject* o) : BudgetDocListForm(budgetAvailabilitySpec(), makeData, o) {}
#include "framework/formfoundation/documents/DrillLinks.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>

class Action;
class ActionList;
class GridColumn;
class GridView;
class ModuleData;
class QMenu;
class SearchDialogBinding;
class StateToggleAction;
class TClientDataSet;
class TDataSource;
class ToolBar;
struct BudgetDocSpec;

class BudgetDocListForm : public TfrmBase {
    Q_OBJECT
public:
    using DataFactory = ModuleData* (*)(QObject*);
    BudgetDocListForm(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner = nullptr);
    ~BudgetDocListForm() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the list for the session's year with the criteria (the lines are not read).
    void doUpdateForm(StringList& AParams) override;

    const BudgetDocSpec& spec() const { return FSpec; }
    // The list's type ("D", "A"), the session's year.
    const QString& tipo() const { return FTipo; }
    int vigencia() const { return FVigencia; }

    // ---- components
    ModuleData* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbDocumentos = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acBuscar = nullptr;
    Action* acNuevo = nullptr;
    Action* acCopiar = nullptr;
    Action* acEditar = nullptr;
    Action* acAnular = nullptr;
    Action* acEliminar = nullptr;
    Action* acDesAnular = nullptr;
    Action* acDetalle = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    StateToggleAction* acContabilizar = nullptr;
    Action* acImprimir = nullptr;
    Action* acImpDispo = nullptr;
    Action* acImpSol = nullptr;
    Action* acExcel = nullptr;
    Action* acPegar = nullptr;   // only when the member pastes documents into its list
    Action* acVerificar = nullptr;
    Action* acAdjuntar = nullptr;   // only when the member keeps attachments

    TClientDataSet* documentos() const;
    TClientDataSet* criterios() const;

private:
    void buildComponents();
    void buildRules();
    void VerificarPermisos();

    void openHeaderEditor(int AOperacion);
    void acDetalleExecute();
    void acCopiarExecute();
    void acEliminarExecute();
    void acDesAnularExecute();
    void acVerificarExecute();
    void acPegarExecute();
    void acAdjuntarExecute();
    // A double click on the attachment column fetches the row's attachment.
    bool esAdjunto(const GridColumn* AColumn) const;
    void abrirAdjunto();
    // A double click on the link column opens the document its cell names.
    bool abrirVinculo();
    void printDialog(const QString& AClass);
    // One call on the current document (its own year and number); the returned row
    // replaces the list's row of the same key.
    void stateCall(const QString& AMethod);
    // A form's "Documento" applied to the list by key (0 appends, 1 and 3 replace, 2 deletes).
    void DocumentoFinish(StringList& AResults);

    QString row(const QString& AField) const;
    bool oneRow() const;
    QString estado() const { return row(QStringLiteral("Estado")); }
    QString keyFields() const;

    const BudgetDocSpec& FSpec;
    DataFactory FMakeData;
    QString FTipo;
    int FVigencia = 0;
    std::unique_ptr<SearchDialogBinding> FFormFind;
    DrillLinks FLinks;   // the list link of this list's type (none without a form)
};
