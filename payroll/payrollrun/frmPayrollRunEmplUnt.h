#pragma once
// A liquidated payroll sheet employee by employee: one row per liquidated contract, one
// column per payroll concept between the fixed columns and the totals, footer sums; an
// employee's concept lines and liquidation log on demand (hidden a second after moving
// to another employee); one employee liquidated again, the employee's pay slip and
// payroll history, and the grid copied to a spreadsheet.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class LiquidationDetailPanel;
class QLabel;
class QToolButton;
class QSplitter;
class QWidget;
class TDataSource;
class TdmPayrollRun;
class ToolBar;

class TfrmPayrollRunEmpl : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayrollRunEmpl(QObject* AOwner = nullptr);
    ~TfrmPayrollRunEmpl() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the sheet again: its employees, the concept columns and the header.
    void doUpdateForm(StringList& AParams) override;

    void acDetalleExecute();
    void acLiquidarExecute();
    void acImprimirExecute();
    void acHistoricoExecute();
    void acExcelExecute();

    TdmPayrollRun* dmLocal = nullptr;
    int FPeriodoId = 0;
    int FPlanillaId = 0;

    ActionList* acManager = nullptr;
    Action* acDetalle = nullptr;
    Action* acLiquidar = nullptr;
    Action* acImprimir = nullptr;
    Action* acHistorico = nullptr;
    Action* acExcel = nullptr;
    ToolBar* tbPlanilla = nullptr;
    QToolButton* btHerramientas = nullptr;
    QWidget* pnHeader = nullptr;
    QWidget* pnHeaderRight = nullptr;
    QLabel* lbNombrePer = nullptr;
    QLabel* lbNombreTLiq = nullptr;
    QSplitter* spDetalle = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsLiquida = nullptr;
    LiquidationDetailPanel* pnDetalle = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildComponents();
    void setIniParams();
    void FormResize();
    bool hasEmployee() const;
    qint64 contratoId() const;
    bool FMayLiquidate = false;
};
