#pragma once
// The trial balance ("Balance Comprobación"): every account of a range of periods with
// its opening balance, debits, credits and closing balance, one pair of columns per
// period when the range has several, for one project or all, and for one third party
// when another form asks (TerceroId, NumeroNit). From an account it opens its balance
// by branch, project or third party, or its movements.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridColumn;
class GridView;
class QComboBox;
class QMenu;
class TDataSource;
class TdmTrialBalance;
class ToolBar;

class TfrmTrialBalanceView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTrialBalanceView(QObject* AOwner = nullptr);
    ~TfrmTrialBalanceView() override;

    void doCreateForm(StringList& AParams) override;
    // The shell shows the form again: the same choices asked once more.
    void doUpdateForm(StringList& AParams) override;

    // The balance asked again with the lists' choices. A list as the sender (the first
    // period, the project, the books) rebuilds the last-period list first.
    void Refrescar(QObject* ASender = nullptr);
    // The handlers of the lists, as the user's choice runs them.
    void cbPerFinChange();
    void acSinSaldoExecute();
    void acMovimientosExecute();
    // "Detallado por ...": the balance of the focused account by branch ("S"), project
    // ("P") or third party ("T"), from the action's tag.
    void acDetalleExecute(int ATag);

    TdmTrialBalance* dmLocal = nullptr;
    ToolBar* tbMenu = nullptr;
    QComboBox* cbSistema = nullptr;
    QComboBox* cbPerIni = nullptr;
    QComboBox* cbPerFin = nullptr;
    QComboBox* cbProyecto = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsBalance = nullptr;
    ActionList* acManager = nullptr;
    Action* acDetalle = nullptr;       // the submenu "Detallado por"
    Action* acSucursal = nullptr;      // F6, Tag 83
    Action* acProyecto = nullptr;      // F7, Tag 80
    Action* acTercero = nullptr;       // F8, Tag 84
    Action* acMovimientos = nullptr;   // Enter
    Action* acHerramientas = nullptr;  // the submenu "Herramientas"
    Action* acExcel = nullptr;
    Action* acSinSaldo = nullptr;      // "Mostrar Cuentas sin saldo"

    int TerceroId() const { return FTerceroId; }
    int Periodos() const { return FPeriodos; }

private:
    void buildComponents();
    void fillPeriods();
    void fillProjects();
    bool hasPeriods() const;
    // The period ids of the chosen range, and the chosen project (0 = all).
    int periodRowValue(int ARow, const QString& AField) const;
    int firstPeriodRow() const;
    int periodoIni() const;
    int periodoFin() const;
    int proyectoId() const;
    void rebuildLastPeriods(int AFirstRow);
    void addPeriodBands(int AFirstRow, int ACount);
    QString focusedCuenta() const;

    int FTerceroId = 0;
    QString FNumeroNit;
    int FPeriodos = 1;
    int FMostrarSinSaldo = 0;
};
