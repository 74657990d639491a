#pragma once
// The list of the company's treasury documents of one scope (receivables "CC", payables
// "CP", cash receipts "RC", payment vouchers "CE"): the rows the server returns for the
// scope and the current filter and the actions on the focused document — search, new,
// edit, void, delete, open its window, close and reopen, print, renumber, attach a
// support file and open it, copy the grid and, for payment vouchers, save the bank's
// dispersion file. After an action only the focused row is replaced by the server's.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>

class Action;
class ActionList;
class GridColumn;
class GridView;
class QMenu;
class SearchDialogBinding;
class StateToggleAction;
class TDataSource;
class TdmTreasuryDocuments;
class ToolBar;

namespace VoucherSteps {
class RowAnchor;
}

class TfrmTreasuryDocumentsView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsView(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsView() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the list with the kept scope and filter (the parameters are not read).
    void doUpdateForm(StringList& AParams) override;

    QString Alcance() const { return FAlcance; }
    // The program the options are asked on and the document window opens under.
    QString programCode() const;

    // ---- components
    TdmTreasuryDocuments* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbDocumentos = nullptr;
    QMenu* mnAnular = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acBuscar = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acAnular = nullptr;
    Action* acAnularDoc = nullptr;
    Action* acEliminar = nullptr;
    Action* acDetalle = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    StateToggleAction* acContabilizar = nullptr;
    Action* acImprimir = nullptr;
    Action* acExcel = nullptr;
    Action* acNumero = nullptr;
    Action* acDispersion = nullptr;
    Action* acAdjuntar = nullptr;

private:
    void buildComponents();
    void buildGrid();
    void buildRules();
    void setIniParams();
    void VerificarPermisos();

    void openHeaderEditor(int AOperacion);
    void acDetalleExecute();
    void acNumeroExecute();
    void acEliminarExecute();
    void acImprimirExecute();
    // Close or reopen: the reply's first row over the focused row.
    void asentar(const QString& AMethod);
    void acAdjuntarExecute();
    void acDispersionExecute();
    void abrirAdjunto();
    void tvDatosCellDblClick(GridColumn* AColumn);
    // An editor's or the window's record applied to the row its action started from.
    void DocumentoEditFinish(StringList& AResults, const VoucherSteps::RowAnchor& AAnchor);

    QString row(const QString& AField) const;
    bool oneRow() const;
    StringList keyParams() const;

    QString FAlcance;
    std::unique_ptr<SearchDialogBinding> FFormFind;
};
