#pragma once
// The review lists of the service records (consultation, procedure, emergency, hospital
// stay, newborn): one read-only grid of the services of a selection as the server returns
// them for one RIPS file type, driven by its member's table. "Modificar" opens the file
// type's editor for the focused row and applies what it saves to every selected row; the
// newborn list also adds and deletes newborns; every list copies its grid to a
// spreadsheet. Opened inside the review form's tab with the object line "Params".
#include "framework/formfoundation/frmBaseUnt.h"

#include <span>

class Action;
class ActionList;
class GridColumn;
class GridRecord;
class GridView;
class TClientDataSet;
class TDataSource;
class TdmServiceRecordUpdate;
class ToolBar;
struct CellStyle;

// One grid column: the field, its caption ("" shows the field's name), display format and
// pick list ("Description=Value|..."), or hidden.
struct RecordListColumn {
    const char* field;
    const char* caption = "";
    const char* format = "";
    const char* picks = "";
    bool hidden = false;
};

// What a list does beyond the common steps.
enum class RecordListKind { Plain, Newborn, Hospital };

struct RecordListSpec {
    const char* className;
    const char* caption;
    const char* tipoRIPS;
    const char* editorClass;
    const char* right;        // the operation on "SERVICERECORDUPDATE.BPL" that allows "Modificar"
    const char* keyFields;    // "TipoDocId;Documento;ItemId"
    bool ages;                // the age columns filled as the rows arrive
    const char* exportName;
    RecordListKind kind;
    std::span<const RecordListColumn> columns;
};

class ServiceRecordList : public TfrmBase {
    Q_OBJECT
public:
    ServiceRecordList(const RecordListSpec& ASpec, QObject* AOwner = nullptr);
    ~ServiceRecordList() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the rows of the selection (the parameters given are not read).
    void doUpdateForm(StringList& AParams) override;

    // "Modificar" (and "Eliminar Hijo", "Agregar Hijo"): the editor for the focused row,
    // applied to every selected row.
    void acEditarExecute(Action* ASender);
    void acExcelExecute();
    // What the editor hands back on a successful save.
    void EditFinish(StringList& AResults);

    const RecordListSpec& spec() const { return FSpec; }

    TdmServiceRecordUpdate* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acEditar = nullptr;
    Action* acExcel = nullptr;
    Action* acNuevo = nullptr;
    Action* acEliminar = nullptr;

private:
    void buildColumns();
    void GenerarRegistrosRIPS();
    bool focusedRowHasState() const;
    CellStyle* contentStyle(const GridRecord& ARecord, GridColumn* AColumn);

    const RecordListSpec& FSpec;
    TClientDataSet* FParams = nullptr;
    CellStyle* FHighlight = nullptr;
};

// The five members, registered by class name when the module loads.
std::span<const RecordListSpec> recordListSpecs();
