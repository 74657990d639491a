#pragma once
// The medicines and supplies dispensed to an admission, by product and batch, with the
// quantities received, billed and consumed; printed or copied to a spreadsheet.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class QLabel;
class QMenu;
class TDataSource;
class TdmPatientStatement;
class ToolBar;

class TfrmPatientStatementMovt : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementMovt(QObject* AOwner = nullptr);
    ~TfrmPatientStatementMovt() override;

    void doCreateForm(StringList& AParams) override;
    void CargarDatos();
    void acImprimirExecute();
    QString acExcelExecute();

    TdmPatientStatement* dmLocal = nullptr;
    int FIngresoId = 0;

    QLabel* lbHistoria = nullptr;
    QLabel* lbIngreso = nullptr;
    QLabel* lbFecha = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acExcel = nullptr;
    ToolBar* tbProducto = nullptr;
    QMenu* mnHerramientas = nullptr;
    TDataSource* dsDespacho = nullptr;
    GridView* tvDespacho = nullptr;
};
