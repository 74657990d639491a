#pragma once
// The budget execution inquiries (expense and income twins): one row per budget item for
// one month of the session's budget year, by branch, the whole company or a chosen set
// of branches; a figure of a detail item opens the documents behind it (the movement
// form), whose cells open each document's own form. Each module is a table of its
// differences over the two forms here.
//
//   const BudgetInquiryDef kGastos{.caption = "Ejecución Presupuestal", .balanceMethod = "getBalancePeriodos", ...};
//   class TfrmExpenseExecutionQueryView : public BudgetExecutionInquiryForm { ... (kGastos) ... };
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/documents/DrillLinks.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Action;
class ActionList;
class GridColumn;
class GridView;
class ModuleData;
class QComboBox;
class QLabel;
class QToolButton;
class TClientDataSet;
class TDataSource;
class TFieldDef;
class ToolBar;

// A figure of the inquiry.
struct InquiryColumn {
    [[no_unique_address]] NamedOnly named{};
    QString field{};
    QString caption{};
    int band = 0;              // index in the table's bands (0: the fixed item band)
    QString consulta{};        // the movement it opens ("R"); "" = none
    bool fromMonth = false;    // the movement starts at the chosen month (else January)
    bool hand = false;         // the hand over a figure above zero (Tag 1)
    ~InquiryColumn();
};

struct BudgetInquiryDef {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};
    QString caption{};
    QString balanceMethod{};           // TPresupto: "getBalancePeriodos"
    QString branchMethod{};            // TContable: "getSucursalesPre" (with "Empresa") or "getSucursales"
    bool companyCredits = false;       // "Créditos" and "Contra Créditos" only with the company's IndTrasIni "S"
    bool yearOnUpdate = false;         // shown again, the budget year is read again from the session
    QStringList bands{};               // captions after the fixed band
    SpecList<InquiryColumn> columns{}; // the figures, in order
    QString movementLibrary{};         // "EXPENSEEXECUTIONQUERY.BPL"
    QString movementClass{};           // "TfrmExpenseExecutionQueryMovt"
    std::function<ModuleData*(QObject*)> dataModule{};
    ~BudgetInquiryDef();
};

extern template class SpecList<InquiryColumn>;

// The branch chooser's library and class: registered by the expense inquiry's module,
// which the loader brings in when the income inquiry asks for it first.
inline const QString kBranchChooserLibrary = QStringLiteral("EXPENSEEXECUTIONQUERY.BPL");
inline const QString kBranchChooserClass = QStringLiteral("TfrmExpenseExecutionQuerySucs");

class BudgetExecutionInquiryForm : public TfrmBase {
    Q_OBJECT
public:
    BudgetExecutionInquiryForm(const BudgetInquiryDef& ADef, QObject* AOwner = nullptr);
    ~BudgetExecutionInquiryForm() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    // The month or branch changed (and the first load): the balance of the chosen month.
    void cbPerIniChange();
    // The branch chooser over the company's branches: its modal result.
    int RecuperarSucursales();
    // "Detalle Documentos": the documents behind the focused figure of a detail item.
    bool acMovimientoEnabled() const;
    void acMovimientoExecute();
    QString acExcelExecute();

    ModuleData* dmLocal = nullptr;
    ToolBar* tbMenu = nullptr;
    QComboBox* cbPerIni = nullptr;
    QComboBox* cbSucursalId = nullptr;
    ActionList* acManager = nullptr;
    Action* acMovimiento = nullptr;
    Action* acExcel = nullptr;
    QToolButton* btHerramientas = nullptr;   // "Herramientas": "Copiar a Excel"
    GridView* tvDatos = nullptr;
    TDataSource* dsBalance = nullptr;

    int FVigencia = 0;
    int FSucursalId = 0;
    QString FSucursales;

private:
    void buildGrid();
    void CargarSucursales();
    void CargarPeriodos();
    void VolverAlBalance();
    const InquiryColumn* figureOf(const GridColumn* AColumn) const;
    bool isDetailRow() const;

    BudgetInquiryDef FDef;
    bool FLoadingChoices = false;
    // What the rows shown were asked for: a cancelled branch chooser goes back to it.
    int FShownPeriodo = -1;
    int FShownSucursal = 0;
    int FShownSucursalId = 0;
    QString FShownSucursales;
    int FShownVigencia = 0;
};

// One view of the movement form.
struct MovementColumn {
    [[no_unique_address]] NamedOnly named{};
    QString field{};
    QString caption{};
    QString format{};          // "" = the field's own; money takes the view's
    bool money = false;        // a value: the view's money format and a footer sum
    bool hidden = false;
    ~MovementColumn();
};

struct MovementView {
    [[no_unique_address]] NamedOnly named{};
    QString consultas{};       // the figures it shows ("IASF")
    QString name{};            // "tvInicial"
    QString title{};           // the form's caption
    SpecList<MovementColumn> columns{};
    QString moneyFormat = QStringLiteral(",0.00;-,0.00");
    QString sumFormat = QStringLiteral("#,##0;-#,##0");
    SpecList<DrillLink> links{};   // cells opening a document (column = "<view>" + field)
    ~MovementView();
};

extern template class SpecList<MovementColumn>;
extern template class SpecList<MovementView>;

struct BudgetMovementDef {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};
    QString method{};                  // TPresupto: "getMovimientoRubro"
    QString fieldsTemplate{};          // client columns of the rows ("" = none)
    bool registersMenu = false;        // the bar goes to the shell's ribbon
    bool handCursor = true;            // the hand over a link cell holding a key
    SpecList<MovementView> views{};
    std::function<ModuleData*(QObject*)> dataModule{};
    // A cell the table's links do not cover (a link that depends on the row): true when handled.
    std::function<bool(TfrmBase&, const QString& view, const GridColumn*, TClientDataSet& row)> open{};
    ~BudgetMovementDef();
};

class BudgetExecutionMovementForm : public TfrmBase {
    Q_OBJECT
public:
    BudgetExecutionMovementForm(const BudgetMovementDef& ADef, QObject* AOwner = nullptr);
    ~BudgetExecutionMovementForm() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;
    QString acExcelExecute();

    ModuleData* dmLocal = nullptr;
    ToolBar* tbMenu = nullptr;
    QLabel* lbRubro = nullptr;
    QLabel* lbPeriodo = nullptr;
    GridView* gvDatos = nullptr;   // the view of the figure
    TDataSource* dsAuxiliar = nullptr;
    TClientDataSet* FParams = nullptr;
    QString FConsultaId;

private:
    void buildView(const MovementView& AView);
    void openCell(GridColumn* AColumn);

    BudgetMovementDef FDef;
    const MovementView* FView = nullptr;
    DrillLinks FLinks;
};

// The fields of the drill-down request (tbParams), sent whole to the server.
QList<TFieldDef> budgetInquiryParamFields();

// The period a movement covers: "<month> DE <year>", and "  A  <month> DE <year>" when
// it spans more than one month.
QString movementPeriod(int APerIni, int APerFin, int AVigencia);
