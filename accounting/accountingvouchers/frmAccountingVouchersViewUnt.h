#pragma once
// The list of the company's accounting vouchers ("Documentos Contables"): the rows the
// server returns for the current filter and every action on them — search, new,
// edit, void, revive, delete, open, close and reopen one or many, print one or many,
// present support documents to the tax authority and check their state, paste and
// import, renumber, trace, and the attachments of a document. After an action only the
// rows the server returns are brought up to date.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <memory>

class Action;
class ActionList;
class GridColumn;
class GridView;
class QMenu;
class QSplitter;
class QWidget;
class SearchDialogBinding;
class StateToggleAction;
class TDataSource;
class TdmAccountingVouchers;
class ToolBar;
struct CellStyle;

class DeferredHide;

namespace VoucherSteps {
class RowAnchor;
struct AttachmentsPane;
}

class TfrmAccountingVouchersView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersView(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersView() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the list with the filter (the parameters are not read).
    void doUpdateForm(StringList& AParams) override;

    // ---- components
    TdmAccountingVouchers* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbDocumentos = nullptr;
    ToolBar* tbArchivos = nullptr;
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
    Action* acEditar = nullptr;
    Action* acAnular = nullptr;
    Action* acAnularDoc = nullptr;
    Action* acEliminar = nullptr;
    Action* acDesAnular = nullptr;
    Action* acDetalle = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    StateToggleAction* acContabilizar = nullptr;
    Action* acImprimir = nullptr;
    Action* acPresentar = nullptr;
    Action* acVerificarDIAN = nullptr;
    Action* acExcel = nullptr;
    Action* acPegar = nullptr;
    Action* acImportar = nullptr;
    Action* acNumero = nullptr;
    Action* AcTrazabilidad = nullptr;
    Action* acAdjuntar = nullptr;
    Action* acNuevoArc = nullptr;
    Action* acEditarArc = nullptr;
    Action* acEliminarArc = nullptr;

private:
    void buildComponents();
    void buildGrids();
    void buildRules();
    void setIniParams();
    void VerificarPermisos();

    void openHeaderEditor(int AOperacion);
    void acDetalleExecute();
    void acCopiarExecute();
    void acNumeroExecute();
    void acTrazabilidadExecute();
    void acEliminarExecute();
    void acDesAnularExecute();
    void acImprimirExecute();
    void acPegarExecute();
    void acImportarExecute();
    // Close, reopen, present, verify: one call with the selection, the reply applied by key.
    void documentosAction(const QString& AMethod, bool AReportError, bool AGuardOrigins);
    void acAdjuntarExecute();
    void MostrarAdjuntos();
    void abrirAdjunto();
    void acEditarArcExecute();
    void acEliminarArcExecute();
    VoucherSteps::AttachmentsPane archivos() const;
    void tvDatosCellDblClick(GridColumn* AColumn);

    // An editor's record applied to the row its action started from.
    void DocumentoEditFinish(StringList& AResults, const VoucherSteps::RowAnchor& AAnchor);
    // Rows the server created (paste, import) appended to the list.
    void InsertarRegistros(TClientDataSet* ARows);
    void RefrescarRegistroActivo();

    QString row(const QString& AField) const;
    QString archivo(const QString& AField) const;
    bool oneRow() const;
    bool rows() const;
    bool originAllowed() const;
    QString documentKey() const;   // "NC-5"
    StringList keyParams() const;
    bool sistemaN() const;

    std::unique_ptr<SearchDialogBinding> FFormFind;
    std::unique_ptr<CellStyle> FDFStyle;
    bool FOtrosMods = false;
};
