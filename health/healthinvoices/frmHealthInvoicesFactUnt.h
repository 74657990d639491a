#pragma once
// The working window of one health invoice (ordinary, capitated, multi-user, dispatch,
// credit or debit note, quotation): the header's summary, the lines, the sub-lines of
// each surgical act and the invoices a multi-user invoice groups; lines are built
// through the line dialog and the management-plan import, and the invoice is closed
// through the payment dialog and reopened here.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QString>

class Action;
class ActionList;
class GridView;
class QLabel;
class PageControl;
class StateToggleAction;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmHealthInvoices;
class ToolBar;

class TfrmHealthInvoicesFact : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmHealthInvoicesFact(QObject* AOwner = nullptr);
    ~TfrmHealthInvoicesFact() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    void setIniParams();
    void VerificarPermisos();
    void MostrarDatosFactura();
    void ConfigurarVistaDetalle();
    void ActualizarDocumento(StringList& AResults);
    void ActualizarRegistrosDet(StringList& AResults);
    void CapturarRIPS(const QString& AClassName);
    int getLastItemId();
    void generarLogCargue(TClientDataSet* AErrores);

    // Returns of the dialogs.
    void ProductoEditFinish(StringList& AResults);
    void DetalleEditFinish(StringList& AResults);
    void HistoriaPlanFinish(StringList& AResults);
    void DocumentoCargueFinish(StringList& AResults);
    void AutorizacionEditFinish(StringList& AResults);
    void FacturaEditFinish(StringList& AResults);
    void FacturasEditFinish(StringList& AResults);
    void FacturaPagoFinish(StringList& AResults);

    void tbDetalleAfterScroll(TClientDataSet& ADataSet);

    TdmHealthInvoices* dmLocal = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FItemId = 0;
    int FPadreId = 0;
    QString FTipoFactura;
    int FNivelRet = 0;
    Currency FDecimalSub;

    // --- Controls (named as the form's components)
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    ToolBar* tbProducto = nullptr;
    ToolBar* tbActoQx = nullptr;
    ToolBar* tbFacturas = nullptr;
    TDataSource* dsFactura = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsDetalleQx = nullptr;
    TDataSource* dsFacturasM = nullptr;
    QLabel* lbTercero = nullptr;
    QLabel* lbEntidad = nullptr;
    QLabel* lbContrato = nullptr;
    QLabel* lbSoporteCap = nullptr;
    QLabel* lbSoporte = nullptr;
    QLabel* lbDocumento = nullptr;
    QLabel* lbFactura = nullptr;
    QLabel* lbFecha = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbCoPago = nullptr;
    QLabel* lbTotalCap = nullptr;
    QLabel* lbActoQx = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsFacturas = nullptr;
    TabSheet* tsDetalle = nullptr;
    TabSheet* tsActoQx = nullptr;
    GridView* tvFacturas = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvDetalleQx = nullptr;

    Action *acNuevo, *acEditar, *acEliminar, *acImportarFac, *acPlanManejo, *acExcel, *acRIPS, *acNoCobrar,
        *acAutorizacion, *acRetencion, *acImprimir, *acNuevoQx, *acEditarQx, *acEliminarQx, *acLiqudarQx,
        *acAgregarFac, *acRetirarFAc, *acAsentar, *acDesAsentar, *acCerrarCot, *acAbrirCot, *acTeclaF9;
    StateToggleAction* acContabilizar = nullptr;

private:
    void buildHeader(QWidget* parent);
    void buildActions();
    void buildPages();
    void buildTotals(QWidget* parent);
    void setRules();
    void makeToggle();
    QString estado() const;
    QString headerText(const char* field) const;
    bool hasLine() const;
    bool hasSubLine() const;
    bool hasInvoice() const;
    bool allowed(Action* a) const;
    QStringList key() const;
    void cargarFactura();
    void repartirDetalle();
    void abrirLinea(int AOperacion, bool ASubLinea);
    void abrir(const QString& ALibrary, const char* AClass, StringList& AParams,
               void (TfrmHealthInvoicesFact::*AFinish)(StringList&));
    void cerrarFactura();
    void pasoDocumento(const QString& AMetodo);
    void abrirFactura();
    void cerrarCotizacion();
    void abrirCotizacion();
    void noCobrar();
    void retirarFacturas();
    void especificarDiagnostico();
    void planManejo();
    void excel();
};
