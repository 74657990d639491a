#pragma once
// The list of one scope's purchase documents (invoices, returns, entry remissions and
// their returns, orders; the menu item's OrigenId chooses): the rows the server returns
// for the current filter and every action on them — search, new, edit, void, revive,
// delete, duplicate, open, close and reopen, print, pay, discount, renumber, the
// supplier's electronic invoice, the automatic consumption, the support documents'
// steps with the tax authority, and the attachments of a document. After an action only
// the rows the server returns are brought up to date.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>

class Action;
class ActionList;
class DeferredHide;
class GridColumn;
class GridView;
class QMenu;
class QSplitter;
class QWidget;
class SearchDialogBinding;
class StateToggleAction;
class TDataSource;
class TdmPurchaseInvoices;
class ToolBar;

namespace VoucherSteps {
class RowAnchor;
struct AttachmentsPane;
}

class TfrmPurchaseInvoicesView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesView(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesView() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the list with the filter (the parameters are not read).
    void doUpdateForm(StringList& AParams) override;

    // ---- components
    TdmPurchaseInvoices* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbFacturas = nullptr;
    ToolBar* tbArchivos = nullptr;
    QMenu* mnNuevo = nullptr;
    QMenu* mnImprimir = nullptr;
    QMenu* mnSoporte = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    GridView* tvArchivos = nullptr;
    TDataSource* dsDatos = nullptr;
    TDataSource* dsArchivos = nullptr;
    QSplitter* spArchivos = nullptr;
    QWidget* pnArchivos = nullptr;
    DeferredHide* tArchivo = nullptr;   // hides the attachments a second after the row changed
    Action* acBuscar = nullptr;
    Action* acNuevo = nullptr;
    Action* acCopiar = nullptr;
    Action* acImportarFE = nullptr;
    Action* acEditar = nullptr;
    Action* acAnular = nullptr;
    Action* acAnularDoc = nullptr;
    Action* acEliminar = nullptr;
    Action* acDesAnular = nullptr;
    Action* acDetalle = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    Action* acCerrar = nullptr;
    Action* acAbrir = nullptr;
    Action* acCerrarOrd = nullptr;
    Action* acAbrirOrd = nullptr;
    StateToggleAction* acContabilizar = nullptr;
    Action* acImprimir = nullptr;
    Action* acRecepcion = nullptr;
    Action* acPresentar = nullptr;
    Action* acVerificarDIAN = nullptr;
    Action* acFirmarDIAN = nullptr;
    Action* acEnviarDIAN = nullptr;
    Action* acExcel = nullptr;
    Action* acPago = nullptr;
    Action* acDescuento = nullptr;
    Action* acEtiqueta = nullptr;
    Action* acNumero = nullptr;
    Action* acAdjuntar = nullptr;
    Action* acConsumo = nullptr;
    Action* acNuevoArc = nullptr;
    Action* acEditarArc = nullptr;
    Action* acEliminarArc = nullptr;

    const QString& alcance() const { return FAlcance; }

private:
    void buildComponents();
    void buildGrids();
    void buildRules();
    void setIniParams();
    void setScopeCaptions();
    void VerificarPermisos();

    void openHeaderEditor(int AOperacion);
    void openNewDocument();
    void acDetalleExecute();
    void acCopiarExecute();
    void acEliminarExecute();
    void acDesAnularExecute();
    void acImportarFEExecute();
    void openKeyed(const QString& ACls, StringList AParams, bool AFinish);
    // Close or reopen one document: the reply over its row.
    void rowCall(const QString& AMethod);
    // Present, verify, sign, send: one call with the selection, the reply applied by key.
    void documentosAction(const QString& AMethod);
    void MostrarAdjuntos();
    void abrirAdjunto();
    void acEditarArcExecute();
    void acEliminarArcExecute();
    VoucherSteps::AttachmentsPane archivos() const;
    void tvDatosCellDblClick(GridColumn* AColumn);

    void FacturaEditFinish(StringList& AResults, const VoucherSteps::RowAnchor& AAnchor);
    void FacturaFindFinish(StringList& AResults);
    void RefrescarRegistroActivo();

    QString row(const QString& AField) const;
    QString archivo(const QString& AField) const;
    bool oneRow() const;
    QString documentKey() const;   // "FC1-15"
    StringList keyParams() const;
    bool remisiones() const { return FAlcance == QLatin1String("RE") || FAlcance == QLatin1String("DE"); }

    std::unique_ptr<SearchDialogBinding> FFormFind;
    QString FOrigenId;
    QString FAlcance = QStringLiteral("FC");
    QString FProgram;
    QString FArchivo;
    bool FPermisoDesc = false;
    bool FPermisoMod = false;
};
