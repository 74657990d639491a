#pragma once
// The payroll run: the frequency and liquidation period chosen above, the payroll sheets
// of that period with their stage, and every operation on a sheet: create it, have the
// server liquidate it (its list of errors saved and opened), post it to accounting and
// reverse the posting, delete a new one, open its vouchers, and the forms of its detail,
// import and reports. Each operation copies the row the server returns over the sheet.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class Action;
class ActionList;
class GridColumn;
class GridView;
class ImageComboBox;
class QLabel;
class QMenu;
class TDataSource;
class TdmPayrollRun;
class ToolBar;

class TfrmPayrollRunView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayrollRunView(QObject* AOwner = nullptr);
    ~TfrmPayrollRunView() override;

    void doCreateForm(StringList& AParams) override;
    // Loads the periods again and the sheets of the latest one of the first frequency.
    void doUpdateForm(StringList& AParams) override;

    // The PeriodoId of the chosen period item, 0 when none.
    int getPeriodoLiq() const;

    // ---- components
    TdmPayrollRun* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbPlanillas = nullptr;
    QMenu* mnLiquidacion = nullptr;
    QMenu* mnInformes = nullptr;
    QLabel* lbFrecuencia = nullptr;
    ImageComboBox* cbFrecuencia = nullptr;
    QLabel* lbPeriodo = nullptr;
    ImageComboBox* cbPeriodoId = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acLiquidar = nullptr;
    Action* acDetalle = nullptr;
    Action* acContable = nullptr;
    Action* acReversar = nullptr;
    Action* acImportar = nullptr;
    Action* acPlanilla = nullptr;
    Action* acDesprendibles = nullptr;
    Action* acDispersion = nullptr;
    Action* acPresupuesto = nullptr;
    Action* acDetalleConc = nullptr;
    Action* acTotales = nullptr;

private:
    void buildComponents();
    void buildGrid();
    void buildRules();
    void setIniParams();
    void VerificarPermisos();

    void AgregarFrecuencia(int AFrecuencia, const QString& ANombre);
    void cbFrecuenciaPropertiesChange();
    void cbPeriodoIdPropertiesChange();
    void PlanillaEditFinish(StringList& AResults);
    void tvDatosCellDblClick(GridColumn* AColumn);

    void acNuevoExecute();
    void acLiquidarExecute();
    void acEliminarExecute();
    void acContableExecute();
    void acReversarExecute();
    // Opens the voucher of that number field of the sheet ("Documento", "ParaFiscal",
    // "Provision") when it is above 0.
    void CargarDocumento(const QString& ANumberField);
    // Opens a form of the module on the current sheet.
    void openSheetForm(const QString& AClass, bool AModal, bool AFinish);

    // The server's reply row copied over the current sheet.
    void copiarPlanilla();
    QString row(const QString& AField) const;
    bool sheet() const;
    QString periodText() const;
    bool confirm(const QString& AQuestion) const;

    QString FModoLiq;
    bool FCombosAttached = true;
};
