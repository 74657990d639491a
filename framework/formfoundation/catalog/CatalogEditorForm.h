#pragma once
// The editor of a catalogue row, written once and driven by a table: it loads the
// record named by its parameters, creates, modifies or presents it for deletion by
// the "Operacion" line, checks the required values, saves it through one server call
// and hands the saved row and the operation back to the list that opened it.
//
// A pure-table editor is a table and its registration line:
//
//   const CatalogEditorSpec kSalE{
//       .formClass = "TfrmHealthSettingsSalE", .caption = "Sala de Cirugía", .page = " Sala de Cirugía ",
//       .dataModule = [](QObject* o) { return new TdmHealthSettings(o); },
//       .keys = {"SedeId", "SalaId"},
//       .load = {.method = "getSala", .params = {ctx("SedeId"), ctx("SalaId")}},
//       .fields = {{.objectName = "dbCodigoSala", .field = "CodigoSala", .label = "Código :", .kind = EditorKind::Upper},
//                  {.objectName = "dbNombreSala", .field = "NombreSala", .label = "Nombre :", .kind = EditorKind::Upper}},
//       .newDefaults = {{"SedeId", NewDefault::Key}},
//       .required = {{.objectName = "dbCodigoSala", .message = "No se ha especificado un Código para la Sala de Cirugía"}, ...},
//       .saveMethod = "ActualizarSala", .resultName = "Sala", .gate = byOption("SDE")};
//   QUORLA_REGISTER_CATALOG_EDITOR(kSalE);
//
// Editors with behaviour beyond the table derive from CatalogEditorForm, override the
// hooks and register with QUORLA_REGISTER_FORM.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class DataEditor;
class LookupBinder;
class LookupComboBox;
class ModuleData;
class PageControl;
class QPushButton;
class QGridLayout;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TTCPClient;

// The kind of editor a field gets.
enum class EditorKind {
    Text,           // TextEdit
    Upper,          // TextEdit, upper case
    Lower,          // TextEdit, lower case
    Memo,           // Memo
    Calc,           // CalcEdit (format: display format); 0 is empty for required checks
    Spin,           // SpinEdit (minValue..maxValue)
    Date,           // DateEdit (may be empty)
    Check,          // CheckBox storing "S" checked / "N" unchecked; label is its caption
    CheckInverted,  // CheckBox storing "N" checked / "S" unchecked
    ImageCombo,     // ImageComboBox: fixed items, or rows of a named dataset (source)
    CheckGroup,     // TCheckGroup: single choice whose value is the item's code (items)
    Lookup,         // LookupComboBox bound to a type-ahead binder (lookup)
    Display,        // Label showing the field (read only)
    Combo,          // ComboBox, editable: items from a dataset (source) or fixed ones, any text typed
                    //   taken; the text is stored (in upper case with upperCase)
    Time,           // TimeEdit: a time of day in hours and minutes (may be empty)
    DateTime,       // DateTimeEdit: a date and time to the minute (may be empty)
};

// One fixed item of a combo or check group: {value, text shown}.
struct ValueItem {
    QString value{};
    QString description{};
};
using ValueList = SpecList<ValueItem>;

// Items of an image combo taken from a named dataset (a side result of the load).
struct ItemSource {
    [[no_unique_address]] NamedOnly named{};
    QString dataset{};           // "tbPrecio", "Regimenes" (a dataset of the module or a side dataset)
    QStringList descFields{};    // fields shown, joined by " - " unless descFormat is given
    QString descFormat{};        // "%1 - %2  (VIGENCIA : %3)": %n is descFields[n-1]; dates as dd/mm/yyyy
    QString valueField{};        // item value
    QString order{};             // index fields the rows are ordered by first ("" = as loaded)
    ~ItemSource();
};

// One editor of the page, in page order.
struct FieldSpec {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};        // "" = "db" + field
    QString field{};             // the record's field
    QString label{};             // caption in front ("Código :"); the caption of a check box
    EditorKind kind = EditorKind::Text;
    ValueList items{};           // ImageCombo / CheckGroup fixed items
    QString lookup{};            // Lookup: binding name ("BuscarProcedimiento"), in whichever family registered it
    CallParams lookupParams{};   // Lookup: parameter lines: {"ProgPyPId", constant("0")}, {"SedeId", control("dbSedeId")}
    QString format{};            // Calc: display format (",0.00;-,0.00")
    int minValue = 0;          // Spin: range
    int maxValue = 999999;
    ItemSource source{};         // ImageCombo, Combo: items from a dataset (when source.dataset is set)
    QString nameField{};         // Lookup: a field shown beside the combo (label "db<nameField>")
    int maxLength = 0;         // Text kinds: maximum length (0 = the field's)
    int width = 0;             // the editor's width in pixels, as designed (0 = the column's)
    QString mask{};              // Text kinds: a regular expression the text must match as typed ("[a-zA-Z0-9]+")
    bool upperCase = false;    // Lookup, Combo: typed text in upper case
    QString text{};              // Display without a field: the fixed text shown (an explanation)
    QString sheet{};             // the sheet it sits on (objectName of a SheetSpec); "" = tsCaptura
    QString dataset{};           // the dataset it edits: "" = the record; else another of the form's
                                 //   (its field and nameField are that dataset's), filled when the form likes
    QString unit{};              // text shown after the editor ("Minutos"), label "lb" + field + "Unidad"
    bool beside = false;         // on the row of the field before it, after what that row holds (its label,
                                 //   editor and name or unit in the next columns): "Código" and "Vigencia" side by side
    ~FieldSpec();
};

// A further sheet of the editor, after tsCaptura: on pcCaptura, or on a page control
// of its own placed below the editors of another sheet (the inner pages of a page).
struct SheetSpec {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};        // "tsContabilidad"
    QString caption{};           // " Cuentas por Pagar  "
    QString parent{};            // "" = pcCaptura; else the sheet ("tsCaptura" or an earlier one) holding
    QString pageControl{};       //   the page control of this name (created with its first sheet)
    ~SheetSpec();
};

// One required value, checked in table order before the save.
struct Required {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};        // the editor ("" is not allowed)
    QString message{};           // raised when empty; the editor is focused and its page activated
    bool zeroIsEmpty = true;   // Calc/Spin: 0 counts as empty (false: only a null value is)
    ~Required();
};

// A field written into a new record.
struct NewDefault {
    enum Src { Value, Key, CurrentYear };
    QString field{};
    QVariant value{};
    Src src = Value;
    NewDefault(QString f, QVariant v) : field(std::move(f)), value(std::move(v)) {}
    // Key: the editor's key of the same name (or `key`); CurrentYear: the clock's year.
    NewDefault(QString f, Src s, QString key = {}) : field(std::move(f)), value(std::move(key)), src(s) {}
    NewDefault(const char* f, Src s) : field(QString::fromUtf8(f)), src(s) {}
    NewDefault(const char* f, const char* v) : field(QString::fromUtf8(f)), value(QString::fromUtf8(v)) {}
    NewDefault(const char* f, int v) : field(QString::fromUtf8(f)), value(v) {}
};

// A key read from the opening parameters.
struct EditorKey {
    enum Type { Int, Str };
    QString name{};              // "SedeId"
    Type type = Int;
    int defaultValue = 0;      // Int: value when absent or not a number (-1 for PerAno, VariableId)
    QString session{};           // Int: the session parameter taken when absent or 0 ("VigenciaPr")
    EditorKey(const char* n) : name(QString::fromUtf8(n)) {}                        // NOLINT
    EditorKey(QString n, Type t = Int, int d = 0) : name(std::move(n)), type(t), defaultValue(d) {}
    EditorKey(const char* n, int d) : name(QString::fromUtf8(n)), defaultValue(d) {}
    EditorKey(const char* n, Type t) : name(QString::fromUtf8(n)), type(t) {}
    // An integer key that falls back on a session parameter: {"Vigencia", EditorKey::FromSession, "VigenciaPr"}.
    enum FromSessionTag { FromSession };
    EditorKey(const char* n, FromSessionTag, const char* s) : name(QString::fromUtf8(n)), session(QString::fromUtf8(s)) {}
};

// The load call: keys (or constants) as parameters, "result" into target, named side
// results into datasets.
struct EditorCall {
    [[no_unique_address]] NamedOnly named{};
    QString method{};                                   // "getSala"
    CallParams params{};                                // in call order: ctx("SedeId"), {"Ano", constant(0)}
    QString target = QStringLiteral("tbRegistro");
    StringPairs sides{};                                // {"Precios","tbPrecio"}: reply member -> dataset
    QString cls{};                                      // "" = the module's server class (CatalogDefaults)
    QString fieldsTemplate{};                           // dataset whose fields the target takes beside the reply's
                                                        //   (fields the form computes: "tbPrecioFld")
    bool sidesFirst = false;                            // the side results are read before "result" (the record's
                                                        //   before-post rule reads the header they bring)
    ~EditorCall();
};

// One parameter of the save call, in call order.
struct SaveParam {
    [[no_unique_address]] NamedOnly named{};
    enum Src {
        Registro,   // the record as a table object (name "" = "Registro")
        Dataset,    // a named dataset as a table object
        Key,        // an editor key (integer or text as read)
        Op,         // the operation as an integer (name "" = "Operacion")
    };
    Src src = Registro;
    QString name{};
    QString dataset{};
    bool onlyIfLoaded = false;   // Dataset: sent only when the dataset is open
    ~SaveParam();
};

class CatalogEditorForm;

// "Copiar ... como...": an editor opened with Operacion 7 shows the stored record as a new
// one: the save sends Operacion 0, the key reads 0 and the fields listed (the codes, which
// must be unique) are emptied, so they are asked again; every other value is the copied one.
struct CopySpec {
    [[no_unique_address]] NamedOnly named{};
    QString key{};                 // the editor key that becomes 0 ("PromoId")
    QStringList emptied{};         // record fields emptied ("CodigoPro")
    ~CopySpec();
};

struct CatalogEditorSpec {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};            // registered class name, "TfrmHealthSettingsSalE"
    QString caption{};              // window caption; delete shows "Eliminar " + caption + deleteSuffix
    QString page{};                 // caption of the page tsCaptura
    std::function<ModuleData*(QObject* owner)> dataModule{};   // the module's data module (dmLocal)
    SpecList<EditorKey> keys{};     // read from the parameters, in order
    EditorCall load{};              // the load call
    SpecList<FieldSpec> fields{};   // the page's editors, in order
    SpecList<SheetSpec> sheets{};   // further sheets the editors may sit on, in tab order
    SpecList<NewDefault> newDefaults{};        // written into a new record
    bool insertNew = false;                  // a new blank row is inserted, not appended
    bool captionOnNew = false;               // a new record: the caption reads "Nuevo " + caption
    QStringList lockedOnModify{};              // editors disabled for Operacion 1
    enum class Delete { PageDisabled, ControlsDisabled, Shown } del = Delete::PageDisabled;
    QString deleteSuffix = QStringLiteral("?");   // what ends the delete caption ("?" or " ?")
    std::optional<CopySpec> copy{};            // Operacion 7 copies the record (caption "Copiar " + caption + " como...")
    SpecList<Required> required{};             // in check order
    SpecList<CodeCheck> checks{};              // look-up code checks of combos
    SpecList<PickBinding> picks{};             // pick lists opened from combos (Ctrl+B, leading space)
    QString saveMethod{};                      // "ActualizarSala"
    SpecList<SaveParam> saveParams{};          // empty = Registro, Operacion
    QString saveClass{};                       // "" = the module's server class (CatalogDefaults)
    QString resultName{};                      // "Sala": the result line carrying the saved row
    QString resultFields{};                    // a field template of the form whose fields follow the
                                               //   reply's in the saved row (display fields the opener's
                                               //   list computes); "" = the reply's fields alone
    StringPairs saveSides{};                   // {reply member, dataset}: further results of the save
    std::optional<PermissionRule> gate{};      // refused: read only, btAceptar disabled
    bool gateDisablesPage = false;           // refused: the page is disabled too
    QString acceptCaption = QStringLiteral("&Aceptar");
    // Adding in series: a new record once saved is handed to the opener's finish callback
    // at once, a fresh record starts and this editor (objectName) takes the focus; the
    // editor stays open for the next one until "Cancelar". "" = closes after the save.
    QString seriesFocus{};
    // An editor without behaviour: nothing is loaded or saved, the page shows empty,
    // Accept does nothing and Cancel closes (no load, save or result is given).
    bool inert = false;
    // A line editor (LineEditorMode): the record is a copy of the opener's row passed as
    // line.rowName, nothing is loaded or saved; Accept checks the required values (not on
    // a delete) and hands the row back under line's result name with "Operacion". A delete
    // reads line.deleteVerb + caption + "?" with the page's controls off; a view (6) has
    // Accept off too. No load, save or result name is given.
    std::optional<LineEditorSpec> line{};
    // Table-level hooks, for editors that need one small step and no class of their own
    // (run by the default hooks of CatalogEditorForm):
    std::function<void(CatalogEditorForm&)> afterLoad{};                     // e.g. complete the levels, then fill
    std::function<void(CatalogEditorForm&, TClientDataSet&)> onNewRecord{};  // further defaults of a new row
    std::function<void(CatalogEditorForm&)> extraChecks{};                   // raise to stop the save
    ~CatalogEditorSpec();
};

extern template class SpecList<ValueItem>;
extern template class SpecList<FieldSpec>;
extern template class SpecList<SheetSpec>;
extern template class SpecList<Required>;
extern template class SpecList<NewDefault>;
extern template class SpecList<EditorKey>;
extern template class SpecList<SaveParam>;

// What is wrong with an editor table, as far as the table alone tells (names, parameter
// sources, keys, controls the checks name); empty when it is sound.
SpecProblems validateSpec(const CatalogEditorSpec& ASpec);

class CatalogEditorForm : public TfrmBase {
    Q_OBJECT
public:
    // Members the table leaves out are the defaults of the module holding the table.
    CatalogEditorForm(const CatalogEditorSpec& spec, QObject* AOwner = nullptr);
    ~CatalogEditorForm() override;

    void doCreateForm(StringList& AParams) override;

    const CatalogEditorSpec& spec() const { return m_spec; }
    ModuleData* dmLocal() const { return m_dmLocal; }
    TRecOperation FOperacion() const { return m_operacion; }
    // A key as read (ints as their number, strings as given).
    QVariant key(const QString& name) const { return m_keys.value(name.toLower()); }
    int keyInt(const QString& name) const { return key(name).toInt(); }
    QString keyStr(const QString& name) const { return key(name).toString(); }

    // The dataset of that name: the data module's, else one the form created for a side result.
    TClientDataSet* dataset(const QString& name);
    TClientDataSet* tbRegistro() { return dataset(m_spec.load.target); }
    TClientDataSet* tbTrabajo() { return dataset(QStringLiteral("tbTrabajo")); }
    TDataSource* dsRegistro() const { return m_source; }
    // The source of the editors of another dataset (FieldSpec::dataset); null when none edits it.
    TDataSource* dataSourceOf(const QString& datasetName) const;

    // The editor built for a field (by objectName, or by field name).
    QWidget* control(const QString& objectNameOrField) const;
    DataEditor* editor(const QString& objectNameOrField) const;
    // As control(), raising an error naming the control when there is none.
    QWidget* requireControl(const QString& objectNameOrField) const;
    PageControl* pcCaptura() const { return m_pages; }
    TabSheet* tsCaptura() const { return m_sheet; }
    // A sheet by objectName (tsCaptura or one of the table's sheets), nullptr when none.
    TabSheet* sheet(const QString& AObjectName) const;
    QPushButton* btAceptar() const { return m_accept; }
    QPushButton* btCerrar() const { return m_cancel; }
    // The binder of a look-up family ("TFindHosp2", "TFindCont5"), created on first use
    // on the "Find" connection; the family holding a binding name is found in the
    // registry of families.
    LookupBinder& lookupBinder(const QString& AFamily);
    // The binder a combo was bound to, nullptr when none.
    LookupBinder* binderOf(const QWidget* ACombo) const;
    // The pick lists of the combos (nullptr when the editor has none).
    PickListOpener* pickLists() const { return m_picks; }
    // Shows or hides a field's row (by field or objectName): its editor, its label, the
    // name shown beside a look-up and its unit. Fields the table lacks are ignored.
    void setFieldShown(const QString& AField, bool AShown);
    // Whether the gate refused (the editor is read only).
    bool refused() const { return m_refused; }
    // The line mode of a line editor (CatalogEditorSpec::line), nullptr for others.
    LineEditorMode* lineMode() const { return m_line.get(); }

    // Fills an image combo from a dataset: clears, adds one item per row (no image). A
    // plain combo gets the texts of the rows, in order, and keeps its text.
    static void fillFromDataSet(DataEditor* combo, TClientDataSet& rows, const ItemSource& src);

    // The environment code checks run in (the form's connection, datasets and record).
    CodeCheckEnv codeCheckEnv();

    // The Accept button: checks, save, results, close. Public so scripts and tests run it.
    void btAceptarClick();

protected:
    // --- hooks for editors with behaviour of their own
    // The controls exist (fields built, checks bound): attach handlers.
    virtual void afterBuild() {}
    // After the load call and the operation step, before binding: fill combos.
    virtual void afterLoad();
    // A new record, defaults written, before it is posted.
    virtual void onNewRecord(TClientDataSet& rec);
    // Checks after the required ones (raise to stop the save).
    virtual void extraChecks();
    // Just before the save call (the record is posted).
    virtual void beforeSave() {}
    // After the save, with the results in place: closes with OK (an editor that adds
    // rows in series hands them over and stays open instead).
    virtual void afterSave();
    // Creates the editor of a field; the default follows its kind. It runs while the base
    // is being constructed, so an override in a subclass is not reached: give the field a
    // kind the kit builds (an editable combo is EditorKind::Combo).
    virtual QWidget* createEditor(const FieldSpec& f, QWidget* parent);

    // The rule the editor's gate asks (the table's; an editor whose program depends on its
    // opening lines gives its own).
    virtual PermissionRule gateRule() const { return *m_spec.gate; }

    // The steps of the creation, in order (overridable as a whole).
    virtual void CrearRegistroNuevo();
    // The table's defaults of a new record, then onNewRecord (the record is appended, not posted).
    void writeNewDefaults(TClientDataSet& rec);
    virtual void ModificarRegistro();
    virtual void EliminarRegistro();
    // Operacion 7 with the table's copy: a new record made of the loaded one.
    virtual void CopiarRegistro();

    // The connection "client".
    TTCPClient& svrCont() const;
    // For editors whose opening turns into another operation (a copy saved as a new
    // record): the operation Accept sends, and a key's value.
    void setOperation(TRecOperation AOperation) { m_operacion = AOperation; }
    void setKey(const QString& AName, const QVariant& AValue) { m_keys.insert(AName.toLower(), AValue); }
private:
    void buildForm();
    void buildSheets();
    void buildFields();
    void bindLookups();
    void bindChecks();
    void bindPicks();
    void applyGate();
    void loadRecord();
    void setBinderActive(bool on);
    void saveRecord();

    CatalogEditorSpec m_spec;
    QPointer<ModuleData> m_dmLocal;
    QHash<QString, QVariant> m_keys;   // lower-case name -> value
    TRecOperation m_operacion = rcAdd;
    TDataSource* m_source = nullptr;
    QHash<QString, TDataSource*> m_otherSources;   // dataset name (lower case) -> its editors' source
    PageControl* m_pages = nullptr;
    TabSheet* m_sheet = nullptr;
    QGridLayout* m_grid = nullptr;
    QHash<QString, TabSheet*> m_sheets;           // objectName (lower case) -> sheet, tsCaptura too
    QHash<QString, PageControl*> m_innerPages;    // the sheet holding it (lower case) -> its page control
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
    QHash<QString, QWidget*> m_controls;   // objectName and field (lower case) -> editor
    QList<TClientDataSet*> m_sideSets;     // side datasets the module lacks (owned by the form)
    QHash<QString, LookupBinder*> m_binders;         // family (upper case) -> binder
    QHash<const QWidget*, LookupBinder*> m_boundBy;  // combo -> its binder
    PickListOpener* m_picks = nullptr;
    std::unique_ptr<LineEditorMode> m_line;
    bool m_refused = false;
};

// Registers a pure-table editor under its table's formClass (the table must outlive the program,
// as a global of the form's unit).
struct CatalogEditorRegistrar {
    explicit CatalogEditorRegistrar(const CatalogEditorSpec& spec);
};

#define QUORLA_CATALOG_CONCAT2(a, b) a##b
#define QUORLA_CATALOG_CONCAT(a, b) QUORLA_CATALOG_CONCAT2(a, b)
#define QUORLA_REGISTER_CATALOG_EDITOR(table) \
    static const CatalogEditorRegistrar QUORLA_CATALOG_CONCAT(quorlaCatalogEditor_, __COUNTER__)(table)
