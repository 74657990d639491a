#pragma once
// The account statement of an admission ("Estado de Cuenta"): its charges, the
// procedures of each surgical act, the medicines and supplies dispatched, and the
// admission's totals by payer; the biller's actions on them (item editor, contract
// change, no charge, repricing, surgical settlement, pharmacy movements, print and
// invoicing) and the rows they give back, taken in place.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class Action;
class ActionList;
class GridView;
class Label;
class PageControl;
class QLabel;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmPatientStatement;
class ToolBar;

class TfrmPatientStatementCnta : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementCnta(QObject* AOwner = nullptr);
    ~TfrmPatientStatementCnta() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    void VerificarPermisos();
    void MostrarDatosForma();
    void tbDetalleAfterScroll(TClientDataSet& ADataSet);

    // Returns of the child forms.
    void ProductoEditFinish(StringList& AResults);
    void ProcedimientoEditFinish(StringList& AResults);
    void ContratoEditFinish(StringList& AResults);
    void IngresoEditFinish(StringList& AResults);
    void ActualizarRegistros(StringList& AResults);

    TdmPatientStatement* dmLocal = nullptr;
    int FIngresoId = 0;

    // --- Controls (named as the form's components)
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    ToolBar* tbProducto = nullptr;
    ToolBar* tbActoQx = nullptr;
    ToolBar* tbMedicamentos = nullptr;
    TDataSource* dsIngreso = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsDetalleQx = nullptr;
    TDataSource* dsDespacho = nullptr;
    QLabel* lbHistoria = nullptr;
    QLabel* lbEntidad = nullptr;
    QLabel* lbContrato = nullptr;
    QLabel* lbIngreso = nullptr;
    QLabel* lbFecha = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbActoQx = nullptr;
    QLabel* lbDescripcionQx = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsServicios = nullptr;
    TabSheet* tsActoQx = nullptr;
    TabSheet* tsMedicamentos = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvDetalleQx = nullptr;
    GridView* tvDespacho = nullptr;

    Action *acNuevo, *acEditar, *acEliminar, *acContrato, *acNoCobrar, *acRecalcular, *acExcel, *acContratoIng,
        *acFacturar, *acImprimir, *acNuevoQx, *acEditarQx, *acEliminarQx, *acLiquidarQx, *acDevolver, *acConsumo;

private:
    void buildHeader(QWidget* parent);
    void buildPages();
    void buildSummary(QWidget* parent);
    void buildActions();
    void setRules();
    void cargarEstadoCuenta();
    void separarActos();
    void mostrarActo(int AProcedimiento = 0);
    QString ingresoText(const char* field) const;
    bool hasRow() const;
    bool hasProcedure() const;
    void abrirItem(int AOperacion, bool AProcedimiento);
    void modificarContrato();
    void modificarContratoIng();
    void noCobrar();
    void recalcular();
    void facturar();
    void abrirFactura();
    void liquidarQx();
    void movimientoFarmacia(const QString& ATipoMovId);
    void imprimir();
    void setResultados();
};
