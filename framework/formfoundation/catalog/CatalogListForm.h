#pragma once
// The list side of a master-data catalogue, written once: a grid over the rows one
// server call returns, new/edit/delete through the catalogue's editor opened modally
// with "Operacion" and key lines, the editor's returned row applied to the list,
// permission gates, detail actions, "Copiar a Excel" and the pick-list mode
// ("RETURN=SI": select returns the focused row's code as "result").
// A catalogue is a CatalogListSpec plus its registration line:
//     const CatalogListSpec kSala{.formClass = "TfrmHealthSettingsSala", ...};
//     QUORLA_REGISTER_CATALOG_LIST(kSala);
// Forms with behaviour of their own derive from CatalogListForm, override the hooks
// and register with QUORLA_REGISTER_FORM.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class Action;
class ActionList;
class CatalogListForm;
class GridColumn;
class GridRecord;
class GridView;
class ModuleData;
class QAction;
struct CatalogDefaults;
class QLabel;
class QToolButton;
class QVBoxLayout;
class TClientDataSet;
class TDataSource;
class TTCPClient;
class ToolBar;
struct CellStyle;

// How a pick list turns the returned field into the "result" text.
enum class PickResult {
    Text,     // the field's text ("" without a row)
    Number,   // the field's value as a whole number: 5001, 110 for the code "0110"; "0" without a row or number
};

// One server call loading datasets: the list's call, or an editor's load call.
struct CatalogCall {
    [[no_unique_address]] NamedOnly named{};
    QString method{};                              // "getSalas"
    CallParams params{};                           // in call order: ctx("SedeId"), {"Params", dataset("tbParams")}, {"Ano", constant(0)}
    QString target = QStringLiteral("tbDatos");    // dataset receiving "result"
    QString reply{};                               // the reply member the target takes ("" = "result");
                                                   //   "result" may then go to a side dataset
    StringPairs sides{};                           // {reply name, dataset}: side results, e.g. {"Sede","tbSede"}
    QString index{};                               // index field names "A;B"; "" keeps the server's order
    QString serverClass{};                         // "" = the form's server class ("THospital")
    QString fieldsTemplate{};                      // dataset whose fields are appended to the target's ("tbDatosFld")
    ~CatalogCall();
};

// A further action of the list opening another form for the focused row.
struct DetailAction {
    [[no_unique_address]] NamedOnly named{};
    QString name{};                                   // action objectName, "acDetalle"
    QString caption{};                                // "Detalle Campos"
    QString formClass{};                              // the form opened
    CallParams params{};                              // its parameter lines, in order
    QString library{};                                // "" = the list's library
    bool openNew = true;                              // OpenNewForm (docked, "RUN" checked on the library); false: CreateNewForm + modal
    bool sameForm = false;                            // OpenNewForm's ASameForm (stacked on the current tab)
    bool withFinish = true;                           // hand the list's finish method to the opened form
    bool needsRow = true;                             // enabled only while the grid has a focused row
    std::optional<PermissionRule> libraryFromRule{};  // library = the program this rule resolves to (the RUN check follows it)
    QKeySequence shortcut = QKeySequence(Qt::Key_Return);   // dropped when it equals the edit key
    QString image = QStringLiteral("detail");
    QString hint{};
    bool button = true;                               // a button on the list's bar; false: the form places it (a menu)
    ~DetailAction();
};

// A label above the grid: its caption and the value shown after every load.
struct HeaderLabel {
    [[no_unique_address]] NamedOnly named{};
    QString caption{};
    std::function<QString(CatalogListForm&)> value{};
    ~HeaderLabel();
};

struct CatalogListSpec {
    [[no_unique_address]] NamedOnly named{};
    using Call = CatalogCall;
    QString formClass{};                              // registered class name, "TfrmHealthSettingsSala"
    QString caption{};                                // window caption
    QString library{};                                // library the editor is created from ("" = the module's, CatalogDefaults)
    QString editorClass{};                            // "" = no editor (no new/edit/delete actions)
    QString serverClass{};                            // server class of the list call ("" = the module's)
    QStringList contextKeys{};                        // integer keys read from the opening parameters (0 when absent/not numeric)
    QStringList contextStrings{};                     // text keys read from the opening parameters ("Regimen", "NombreQx")
    StringPairs contextDefaults{};                    // {text key, value when its line is missing or empty}: {"GRUPOID", "GN"}
    StringPairs sessionKeys{};                        // {integer key, session parameter}: the key always takes the
                                                      //   session's value, whatever its line says: {"Vigencia", "VigenciaPr"}
    CatalogCall list{};                               // the one list call
    SpecList<ColumnSpec> columns{};                   // grid columns, in order
    CallParams editorParams{};                        // editor parameter lines, in order
    QStringList keyFields{};                          // row key, used to find the returned row for edit/delete
    QString resultName{};                             // name of the editor's returned dataset: "Sala", "Param", "Registro"
    std::optional<PermissionRule> editorLibraryFromRule{};   // the editor's library = the program this rule resolves to
                                                             //   (with the list's suffix, as the gates ask it)
    SpecList<PermissionGate> gates{};                 // evaluated once when the form is created
    bool gatesAfterLoad = false;                      // the gates are evaluated after the first load, not before
    QString suffixParam{};                            // an opening line ("MODULO") whose value, when given, is the
                                                      //   from-"4.0" suffix of the gates' by-option and variant rules
    bool reloadAfterEdit = false;                     // the list is reloaded whole after every editor close
    enum class Dbl { Edit, Detail, None } dblClick = Dbl::Edit;   // Detail runs the first detail action while edit is enabled
    QKeySequence editKey = QKeySequence(Qt::Key_Return);          // Ctrl+Return where Enter opens a detail
    QString editCaption = QStringLiteral("Editar");               // "Modificar" on some lists
    bool addMenu = false;                             // merge the toolbar into the shell's bar
    QString barTitle{};                               // the toolbar's caption ("" = none)
    QString excelName{};                              // "" = no "Copiar a Excel"
    bool excelOnBar = false;                          // "Copiar a Excel" is a button of its own (btExcel),
                                                      //   not an item of the "Herramientas" sub-menu
    struct Pick {
        [[no_unique_address]] NamedOnly named{};
        bool supported = false;                       // "RETURN=SI" turns the list into a pick list
        QString resultField{};                        // field of the focused row returned as "result"
        QStringList hideColumns{};                    // columns hidden in pick mode (objectName, field or caption)
        bool selectAction = true;                     // false: only Esc closes, nothing is returned
        QKeySequence selectKey = QKeySequence(Qt::Key_Tab);   // Enter: Enter selects and edit moves to Ctrl+Enter
        QKeySequence alsoSelectKey{};                 // a second key that selects too (Tab and Enter)
        bool selectNeedsRow = true;                   // false: Select has no enabling rule (an empty list returns "" or "0")
        PickResult convert = PickResult::Text;        // how resultField becomes the "result" text
        bool keepResults = false;                     // "result" is added to the results already there
                                                      //   (the opener's earlier lines are not cleared first)
        QStringList hideActions{};                    // actions (objectName) hidden and withheld in pick mode
        std::function<QString(CatalogListForm&)> result{};   // the "result" value; none = resultField of the focused row
    } pick{};
    SpecList<DetailAction> details{};                 // further actions opening forms for the focused row
    std::function<void(CatalogListForm&)> afterLoad{}; // after every load, e.g. a caption from a side result
    std::function<CellStyle*(CatalogListForm&, const GridRecord&, GridColumn*)> style{}; // content style of a cell
    std::function<ModuleData*(QObject* owner)> dataModule{}; // the module's data module; "" = a plain one
    QStringList hints{};                              // hints of new, edit, delete and select (empty = none)
    int groupRowHeight = 0;                           // height of group rows in pixels when grouping (0 = default)
    bool columnAutoWidth = false;                     // the columns fill the grid's width (no horizontal scroll)
    SpecList<HeaderLabel> header{};                   // labels above the grid
    ~CatalogListSpec();
};

extern template class SpecList<DetailAction>;
extern template class SpecList<HeaderLabel>;

// What is wrong with a list table, as far as the table alone tells (names, parameter
// sources, keys); empty when it is sound.
SpecProblems validateSpec(const CatalogListSpec& ASpec);

class CatalogListForm : public TfrmBase {
    Q_OBJECT
public:
    // Members the table leaves out are the defaults of the module holding the table.
    explicit CatalogListForm(const CatalogListSpec& ASpec, QObject* AOwner = nullptr);
    CatalogListForm(const CatalogListSpec& ASpec, const CatalogDefaults& ADefaults, QObject* AOwner = nullptr);
    ~CatalogListForm() override;

    const CatalogListSpec& spec() const { return FSpec; }

    // setIniParams; dmLocal; context keys; AddMenu; "client"; VerificarPermisos; pick
    // mode; doUpdateForm.
    void doCreateForm(StringList& AParams) override;
    // Reloads the list whole with ONE call.
    void doUpdateForm(StringList& AParams) override;

    // --- Components ---
    ModuleData* dmLocal = nullptr;
    GridView* tvDatos = nullptr;           // the grid (its layout file is named after "tvDatos")
    GridView* gvDatos() const { return tvDatos; }
    TDataSource* dsDatos = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    QWidget* pnHeader = nullptr;           // labels above the grid (hidden when there are none)
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acExcel = nullptr;             // null without excelName
    Action* acAceptar = nullptr;           // "Seleccionar": shown in pick mode only
    Action* acCerrar = nullptr;            // "Cerrar": Esc in pick mode
    Action* detailAction(const QString& AName) const;

    // --- Values the hooks and tables read ---
    // The dataset of dmLocal with that name (made empty when missing); the list's target by default.
    TClientDataSet* dataset(const QString& AName = QString()) const;
    TClientDataSet* tbDatos() const { return dataset(); }
    QString str(const QString& ADataSet, const QString& AField) const;   // "" when absent
    int num(const QString& ADataSet, const QString& AField) const;       // 0 when absent
    int ctx(const QString& AKey) const;                                  // an integer context key
    QString ctxStr(const QString& AKey) const;                           // a context value as text
    void setCtx(const QString& AKey, const QString& AValue);
    bool pickMode() const { return FPickMode; }
    // The parameter lines for operation AOp (-1: no operation lines).
    StringList buildParams(const CallParams& ALines, int AOp = -1) const;
    QLabel* headerValue(int i) const;

    // --- Actions (public so tests and subclasses can run them) ---
    // New (0), edit (1), delete (2): creates the editor with its lines and shows it modally.
    void openEditor(int AOperation);
    void runDetail(const DetailAction& ADetail);
    // The finish method: applies the editor's returned row (edit/delete first find the row by key).
    void EditFinish(QObject* ASender, StringList& AResults);
    void selectResult();   // acAceptarExecute
    // Re-evaluates every action's update handler.
    void updateActions();
    // The reply in "tbTrabajo", when it has a row, replaces the list's row with the same
    // AKey (the focused row when none has it, or when the reply has no such field); then
    // the grid and the actions are updated.
    void replaceRow(const QString& AKey);
    // A button of the form's own on the bar, after the standard and detail buttons and
    // before "Herramientas" (after a separator when it starts a group); a menu button
    // opening at once when the action carries a menu.
    QToolButton* addBarButton(QAction* AAction, const QString& AButtonName, bool ANewGroup = true);
    // "Buscar" (acBuscar, Ctrl+B, "find") leading the bar (btBuscar), running ARun: the
    // search dialog of a list whose rows the server filters.
    Action* addSearchAction(std::function<void()> ARun, const QString& AHint = QString());
    // The library the editor is created from (the table's, or its rule's program).
    QString editorLibrary() const;
    // What follows the module's name in the program the by-option and variant rules ask
    // from "4.0" (the suffixParam line's value unless a hook sets it from afterCreate).
    void setPermissionSuffix(const QString& ASuffix) { FSuffix = ASuffix; }

protected:
    // --- Hooks ---
    // Extra actions, toolbar buttons and controls; called once, first thing in doCreateForm
    // (before images, shortcuts, permissions and the first load).
    virtual void createActions() {}
    // After the context keys were read, before permissions and the first load.
    virtual void afterCreate(StringList& AParams) { (void)AParams; }
    // Further parameters of the list call, added after the table's.
    virtual void addListParams(TTCPClient& ACall) { (void)ACall; }
    // After each load (runs before the table's afterLoad).
    virtual void afterLoad() {}
    // After the editor's row was applied to the list.
    virtual void afterEdit(TRecOperation AOp, StringList& AResults) { (void)AOp; (void)AResults; }
    // The parameter lines handed to the editor.
    virtual StringList editorParamList(int AOperation) const;

    void setIniParams();
    void VerificarPermisos();
    void setupPickMode();
    void bindColumns();
    QString rowValue(const QString& AField) const;
    bool hasRow() const;
    // The focused row's support file: asks for a file ("Adjuntar Soporte", any file) and
    // sends it, read whole before the call, to AMethod of AClass with the row's AKey as an
    // integer; the reply replaces the row. Nothing is sent when no file is chosen. The
    // file's name ("NombreArch") follows its bytes, or comes before them with ANameFirst
    // (the order the server's method lists them in).
    void attachSupport(TTCPClient& AConn, const QString& AMethod, const QString& AClass, const QString& AKey,
                       bool ANameFirst = false);
    // Adds one parameter of the list call, read from its source.
    void addParam(TTCPClient& ACall, const CallParam& AParam) const;

    CatalogListSpec FSpec;

private:
    void buildComponents();
    Action* makeAction(const QString& AName, const QString& ACaption, const QString& AImage, int ATag);

    QHash<QString, QString> FCtx;   // context values by key (lower-case key)
    QList<Action*> FDetails;
    QList<QLabel*> FHeaderValues;
    QAction* FPickSeparator = nullptr;
    QAction* FDetailSeparator = nullptr;   // before the first detail button
    QString FSuffix;   // the suffixParam line's value
    bool FPickMode = false;
    bool FActionsCreated = false;
};

// Registers a catalogue list class under its table's formClass.
struct CatalogListRegistrar {
    explicit CatalogListRegistrar(const CatalogListSpec& ASpec);
};

#define QUORLA_REGISTER_CATALOG_LIST(table) static const CatalogListRegistrar quorlaCatalogListRegistrar_##table(table)
