#pragma once
// A document list written once: a form over the rows one server call returns, whose
// differences are a table (DocumentListSpec) and whose own work is a handful of
// handlers. The base builds the bar from the action and bar tables (DocumentActions),
// the grid from its columns, the attachment panel under it, the search dialog and the
// print forms it opens, the permission gates, the state styles and links of the cells;
// it reloads the rows with the grid held, remembers the row an action started from
// (RowAnchor) and puts what a form or the server hands back on that row, and builds
// the selection table of a multi-document action with the same-state check.
//
// A new list is the table plus its handlers (the most common actions come as DocRow
// presets; "Buscar" and "Copiar a Excel" come with the table's search dialog and export
// name):
//
//   class TfrmStockTransfersView : public DocumentListForm {
//   public:
//       explicit TfrmStockTransfersView(QObject* AOwner = nullptr) : DocumentListForm(AOwner) { build(table()); }
//   protected:
//       void loadRows() override {
//           TTCPClientCall call(connection(), "getTraslados", "TInventar");
//           call->AddParam("Params", dataset("tbParams"));
//           takeReplyRows(call.client(), list(), nullptr, "result", true);   // none of the load before
//       }
//   private:
//       DocumentListSpec table() {
//           const auto edit = [this](int op) { editDocument("TfrmStockTransfersEdit", operation(op), "Documento"); };
//           return {.objectName = "frmStockTransfersView", .caption = "Traslados", .program = "StockTransfers.BPL",
//                   .dataModule = [](QObject* o) -> ModuleData* { return new TdmStockTransfers(o); },
//                   .noSession = "No hay una sesión activa para abrir los traslados.",
//                   .emptyKey = {"", "0"},
//                   .bar = "tbTraslados", .barTitle = "Traslados", .mergeBar = true,
//                   .actions = {DocRow::nuevo([edit] { edit(0); }),
//                               DocRow::editar([edit] { edit(1); }),
//                               DocRow::anular([edit] { edit(3); }),
//                               DocRow::detalle("Detalle", [this] { openDocked("TfrmStockTransfersDocm", keyLines(), "Documento"); }),
//                               {.name = "acCerrar", .caption = "Cerrar Traslado", .image = "book", .needs = Needs::Rows,
//                                .states = {"AC"}, .run = [this] { cerrar(); }},
//                               {.name = "acImprimir", .caption = "Imprimir", .image = "print", .needs = Needs::Row,
//                                .run = [this] { print(); }}},
//                   .items = {DocBar::button("acBuscar"), DocBar::separator(), DocBar::button("acNuevo"),
//                             DocBar::button("acEditar"), DocBar::button("acAnular"), DocBar::separator(),
//                             DocBar::button("acDetalle"), DocBar::button("acCerrar"), DocBar::button("acImprimir"),
//                             DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
//                   .gates = {{"MOD", {"acNuevo"}}, {"ANL", {"acAnular"}}, {"CON", {"acCerrar"}}},
//                   .columns = {{.field = "TipoDocId", .caption = "Tipo"}, {.field = "Documento", .caption = "Número"},
//                               {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierto"}, {"CE", "Cerrado"}}}},
//                   .multiSelect = true,
//                   .stateStyles = {{"AN", "StateAN"}},
//                   .links = {DrillLinks::voucher("tvDatosComprobante", "TipoDocCon", "DocumentoCon")},
//                   .search = "TfrmStockTransfersFind",
//                   .excel = "Traslados",
//                   .printOne = "TfrmStockTransfersIDoc"};
//       }
//       void cerrar() {   // the selected documents in one call, the reply's rows over theirs
//           auto docs = selection("Documentos", {{"TipoDocId", ftString, 4}, {"Documento", ftLargeint}}, false);
//           selectionCall("TInventar", "CerrarTraslados", *docs, *dataset("tbTrabajo"), true);
//       }
//   };
//   QUORLA_REGISTER_FORM(TfrmStockTransfersView);
//
// The hooks (beforeCreate, afterCreate, gateProgram, loadRows, afterLoad, loadFiles,
// cellDblClick, changed) are where a list differs in behaviour rather than in table.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/documents/DocumentActions.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/DrillLinks.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class Action;
class ActionList;
class AttachmentCards;
class CellStyle;
class DocumentFilesPane;
class GridColumn;
class GridRecord;
class GridView;
class ModuleData;
class QVBoxLayout;
class SearchDialogBinding;
class SelectionDataset;
class TClientDataSet;
class TDataSource;
class TFieldDef;
class TTCPClient;
class ToolBar;

// Where the files of the focused document show.
enum class DocumentFiles {
    None,    // nowhere (a mark column, when there is one, only shows that there are files)
    Pane,    // a grid with its bar under the list, hidden until the mark is clicked
    Cards,   // cards under the list (AttachmentCards)
    Open,    // the mark opens the document's file (AnexosId) at once
};

struct DocumentListSpec {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};                         // "frmAccountingVouchersView"
    QString caption{};
    QString program{};                            // the options' program; the module's forms open under it
    std::function<ModuleData*(QObject*)> dataModule{};
    bool withFind = false;                        // the session's "Find" connection too
    QString noSession{};                          // the error when the form opens without a session
    // ---- the rows
    QString rows = QStringLiteral("tbDocumentos");   // the list's dataset in the data module
    QString key = QStringLiteral("TipoDocId;Documento");   // the row's key (remembered by actions)
    QStringList emptyKey{};                       // the key lines' values when there is no row ("" each)
    QString stateField = QStringLiteral("Estado");
    QString params = QStringLiteral("tbParams");  // the search's criteria
    // ---- the bar
    QString bar{};                                // its objectName ("tbDocumentos")
    QString barTitle{};
    bool mergeBar = false;                        // the shell's bar shows it (AddMenu)
    SpecList<ActionRow> actions{};
    SpecList<ToggleRow> toggles{};
    SpecList<BarItem> items{};
    QList<std::pair<QString, QStringList>> gates{};   // option of the program -> the actions withheld without it
    // ---- the grid
    SpecList<ColumnSpec> columns{};
    bool multiSelect = false;
    bool footer = false;
    QString noDataText{};
    StringPairs stateStyles{};                    // {row state, session style}
    std::function<CellStyle*(const GridRecord&, GridColumn*)> style{};   // asked before the state's
    SpecList<DrillLink> links{};
    QString dblClick = QStringLiteral("acDetalle");  // the action a double click on another cell runs
    bool focusedOnlyAfterChange = false;          // a changed row leaves it selected alone
    // ---- the files
    DocumentFiles files = DocumentFiles::None;
    QString mark{};                               // the mark column's field ("IndAnexo")
    SpecList<ColumnSpec> fileColumns{};           // Pane: the files' grid
    QString filesLibrary = QStringLiteral("SupportRequests.BPL");   // Pane: the file editor's library
    bool filesNeedId = false;                     // Pane: a document without AnexosId (0) asks for no files
    QString fileRemoveQuestion = QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del documento Contable?");
    // ---- search, export and print
    QString search{};                             // the search dialog's class ("" none): "Buscar" (acBuscar, Ctrl+B) opens it
    QString excel{};                              // "Copiar a Excel" (acExcel) writes the grid under this name ("" none)
    QString printOne{};                           // the print form of one document ("" none)
    QString printMany{};                          // of several, handed the selection "Documentos" ("" none)
    ~DocumentListSpec();
};

class DocumentListForm : public TfrmBase {
    Q_OBJECT
    friend class EInvoiceSteps;   // the electronic-invoice steps are made of the steps below
public:
    explicit DocumentListForm(QObject* AOwner = nullptr);
    ~DocumentListForm() override;

    // Pictures and grid layouts; the data module and its connection; the bar in the
    // shell's; the search dialog; afterCreate; the gates; the first load.
    void doCreateForm(StringList& AParams) override;
    // Reloads the rows (loadRows) with the grid held, then afterLoad; the actions follow.
    void doUpdateForm(StringList& AParams) override;

    const DocumentListSpec& spec() const { return FSpec; }

    // ---- components
    ModuleData* dmLocal = nullptr;
    template <class T>
    T* data() const { return static_cast<T*>(dmLocal); }   // the table's data module
    ActionList* acManager = nullptr;
    ToolBar* tbBar = nullptr;                     // the bar (its objectName is the table's)
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    GridView* tvArchivos = nullptr;               // Pane
    AttachmentCards* FArchivos = nullptr;         // Cards
    Action* action(const QString& AName) const;

    // ---- values
    TClientDataSet* list() const;                 // the rows (nullptr before the data module)
    TClientDataSet* dataset(const QString& AName) const;
    TTCPClient& connection() const;
    // Text of a field of the focused row; "" without a row or field.
    QString text(const QString& AField) const;
    qint64 number(const QString& AField) const;
    QString state() const { return text(FSpec.stateField); }
    bool hasRow() const;                          // a focused row
    bool hasRows() const;                         // selected rows
    // "Name=value" of each key field of the focused row (the table's empty values without one).
    StringList keyLines() const;
    // "Operacion=<AOp>" followed by the key lines.
    StringList operation(int AOp) const;
    DocumentList::RowAnchor anchor() const;

protected:
    void build(const DocumentListSpec& ASpec);

    // ---- hooks
    // First thing when the form is created (the opening parameters that shape the grid).
    virtual void beforeCreate(StringList& AParams) { (void)AParams; }
    // After the data module, its connection and the search dialog, before the gates and the first load.
    virtual void afterCreate(StringList& AParams) { (void)AParams; }
    // The program the options are asked on (the table's by default).
    virtual QString gateProgram() const { return FSpec.program; }
    // The list's call into list(); the grid is held meanwhile.
    virtual void loadRows() {}
    // After each load, the grid shown again.
    virtual void afterLoad() {}
    // Cards: the files of the focused document into the cards' rows.
    virtual void loadFiles() {}
    // A double click on a cell: the mark shows the files, a link opens its form, any
    // other cell runs the table's action.
    virtual void cellDblClick(GridColumn* AColumn);

    // ---- steps the handlers are made of
    // The whole form again (doUpdateForm).
    void reload();
    // The rows again: loadRows with the grid held, then afterLoad; the actions follow.
    void reloadRows();
    // The search dialog; OK reloads.
    void search();
    // One document: its print form with the key lines and ALines; several (when the
    // table names a form for them): the selection "Documentos" of ASelection.
    void print(const QStringList& ALines = {}, const std::function<std::unique_ptr<SelectionDataset>()>& ASelection = {});
    // Rows changed: selected alone when the table asks it, the actions updated.
    virtual void changed();
    bool confirm(const QString& AQuestion) const;

    // A form of ALibrary ("" = the program), modal, with ALines; the record it hands
    // back as AResult (when given) goes to the row the action started from. Returns
    // the modal result.
    int openModal(const QString& AClass, StringList ALines, const QString& AResult = {}, const QString& ALibrary = {});
    // The same docked in the shell's tab (stacked on the list when ASameForm).
    void openDocked(const QString& AClass, StringList ALines, const QString& AResult = {}, const QString& ALibrary = {},
                    bool ASameForm = true);
    // The header editor: modal; whether it was accepted with a new document (then appended).
    bool editDocument(const QString& AClass, StringList ALines, const QString& AResult, const QString& ALibrary = {});
    // The record handed back under AName applied to the anchored row; the list changed().
    void applyResult(const StringList& AResults, const QString& AName, const DocumentList::RowAnchor& AAnchor);

    // One call on the focused document: AParams adds its parameters, the reply's
    // "result" (into AReply) is copied over the row the call started from.
    void rowCall(const QString& AClass, const QString& AMethod, const std::function<void(TTCPClient&)>& AParams,
                 TClientDataSet& AReply);
    // The key fields of the focused row as parameters (64-bit numbers as such).
    void addKeyParams(TTCPClient& ACall) const;

    // The selected rows in a dataset of the fields, refused (nothing kept) unless every
    // row is in AState (the focused row's when "") or when ACheck throws.
    std::unique_ptr<SelectionDataset> selection(const QString& AName, const QList<TFieldDef>& AFields, bool AInSelectionOrder,
                                                const QString& AMessage = DocumentList::kMismoEstado,
                                                const QString& AState = {},
                                                const std::function<void(const GridRecord&)>& ACheck = {}) const;
    // ASelection sent as "Documentos"; the reply's rows over the list's rows of their
    // key (and, with AAppendMissing, a row of a key the list lacks appended); the
    // reply's "Error" shown when AReportError. The list changed().
    void selectionCall(const QString& AClass, const QString& AMethod, SelectionDataset& ASelection, TClientDataSet& AReply,
                       bool AReportError, bool AAppendMissing = false);
    // Rows the server made (paste, import, duplicate) appended; the list changed().
    void appendRows(TClientDataSet* ARows);

    // ---- the files
    void showFiles();

    QVBoxLayout* mainLayout() const { return FLayout; }
    const DrillLinks& links() const { return FLinks; }
    SearchDialogBinding* searchBinding() const { return FSearch.get(); }

private:
    void buildGrid();
    void buildFiles();
    void setIniParams();
    void applyGates();
    CellStyle* cellStyle(const GridRecord& ARecord, GridColumn* AColumn) const;
    Qt::CursorShape cellCursor(const GridRecord& ARecord, GridColumn* AColumn) const;
    bool isMark(const GridColumn* AColumn) const;
    ActionRules rules() const;

    DocumentListSpec FSpec;
    DrillLinks FLinks;
    QVBoxLayout* FLayout = nullptr;
    QList<QAction*> FMenus;
    std::unique_ptr<SearchDialogBinding> FSearch;
    std::unique_ptr<DocumentFilesPane> FPane;
};
