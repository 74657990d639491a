#pragma once
// The working form of one sales document (invoice, return, debit note or quotation):
// header, lines, payments and totals, in the office or at the point of sale
// ("OrigenId=POS"). A new document lives on the client until the first step that
// needs it creates it on the server.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <memory>

class Action;
class StateToggleAction;
class ActionList;
class CalcEdit;
class ClockTimer;
class GridColumn;
class GridView;
class Label;
class PageControl;
class QGroupBox;
class QLabel;
class QWidget;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmSalesInvoices;
class TextEdit;
class ToolBar;
struct CellStyle;

// The last document closed and paid in the form.
struct TFacturaAnt {
    QString TipoDocId;
    qint64 Documento = 0;
    QString NumeroDoc;    // "TT-n"; empty hides the last-invoice panel
    Currency Efectivo;    // cash received
    Currency Cambio;      // change given
};

class TfrmSalesInvoicesFact : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmSalesInvoicesFact(QObject* AOwner = nullptr);
    ~TfrmSalesInvoicesFact() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    // --- Steps of the document
    void CargarFactura();            // reads the document (lines, header, payments, company)
    void NuevaFactura();             // prepares a new header on the client
    void VerificarNumeroFactura();   // creates the document on the server the first time it is needed
    void MostrarDatosFactura();      // shows the header's state everywhere
    // The supervisor's authorization of an option (deleting products unless told).
    bool AutorizaOperacion(const QString& AOpcion = QStringLiteral("ETM"));
    void VerificarPermisos();

    // --- Callbacks of the dialogs
    void ActualizarDocumento(StringList& AResults);    // header result
    void ProductoEditFinish(StringList& AResults);     // line result
    void DocumentoCargueFinish(StringList& AResults);  // import result

    TdmSalesInvoices* dmLocal = nullptr;
    QString FOrigenId;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FAlcance;
    QString FPuestoPOS;
    QString FModulo;
    QString FDescripcion;
    int FNivelRet = 0;
    bool FPermisoDesc = false;
    TFacturaAnt FFacturaAnt;

private:
    void buildHeader(QWidget* parent);
    void buildActions();
    void buildGrid();
    void buildBottom(QWidget* parent);
    Action* makeAction(const char* name, const char* caption, const char* image);
    void setIniParams();
    void applyPresentation();
    void colorTotalPOS();
    void setRetCaption(QLabel* label, const char* name, const char* field);

    // Rules and handlers of the actions.
    void setRules();
    bool isPOS() const;
    bool hasLine() const;
    bool hasNumber() const;
    QString estado() const;
    QString headerText(const char* field) const;
    int headerInt(const char* field) const;
    void avisoDevolucion();
    void abrirLinea(const char* AClass, int AOperacion, bool AWithDetail);
    void abrirDocumento(const char* AClass, const QStringList& ALines, void (TfrmSalesInvoicesFact::*AFinish)(StringList&));
    void acNuevoExecute();
    void acEditarExecute();
    void acEliminarExecute();
    void acEditarCantidadExecute();
    void acDescuentoExecute();
    void acConvertirExecute();
    void acPegarExecute();
    void acImportarRegistrosExecute();
    void acExcelExecute();
    void generarLogCargue(TClientDataSet* AErrores);

    // The point of sale's product box: a code, a quantity and code, or a weight label,
    // added as one line on Enter; Space opens the product list; the scale's reading
    // shown beside it.
    void acAgregarPrdExecute();
    void BuscarProducto();
    void tBalanzaTimer();

    // Closing, reopening and printing.
    void vendedorPrimero();
    void siguienteVenta();
    StringList parametrosPago() const;
    // Seller first, then the payment dialog; true when the document was paid.
    bool pagar();
    void cambiarEstado(const char* AMethod);
    void acCerrarFacturaExecute();
    void acAbrirFacturaExecute();
    void acCerrarCotizacionExecute();
    void acAbrirCotizacionExecute();
    void acImprimirFacturaExecute();
    void acImprimirUltimaExecute();
    void acAbrirCajaExecute();
    void acComandaExecute();

public:
    // Prints the document through the documents' print dialog (at the point of sale
    // without showing it).
    void ImprimirFactura();
    // Opens the cash drawer; an unreadable drawer file is shown, nothing is lost.
    static void AbrirCajaRegistradora();
    void tvDetalleKeyPress(class QKeyEvent* AKey);

public:
    // --- Controls (named as the form's components)
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    ToolBar* tbProducto = nullptr;
    QWidget* pnPOS = nullptr;
    GridView* tvDetalle = nullptr;
    TDataSource* dsFactura = nullptr;
    TDataSource* dsDetalle = nullptr;
    QLabel* lbVendedor = nullptr;
    QLabel* lbDocumento = nullptr;
    TextEdit* edDocumento = nullptr;
    QLabel* lbEstado = nullptr;
    QGroupBox* gbFormaPago = nullptr;
    QLabel* lbFormaPagoCap = nullptr;
    QLabel* lbFormaPago[3] = {};
    QLabel* lbValorPago[3] = {};
    QWidget* pnProducto = nullptr;
    TextEdit* edProductoId = nullptr;
    QLabel* lbCantidad = nullptr;
    CalcEdit* edCantidad = nullptr;
    ClockTimer* tBalanza = nullptr;
    QWidget* pnFacturaAnt = nullptr;
    QLabel* lbFacturaAnt = nullptr;
    QLabel* lbEfectivoAnt = nullptr;
    QLabel* lbCambioAnt = nullptr;
    PageControl* pcTotales = nullptr;
    TabSheet* tsFactura = nullptr;
    TabSheet* tsPOS = nullptr;
    QLabel* lbIva = nullptr;
    QLabel* lbRetRenta = nullptr;
    QLabel* lbRetIva = nullptr;
    QLabel* lbRetIca = nullptr;
    QLabel* lbRetCree = nullptr;
    Label* dbTotalPOS = nullptr;
    QLabel* lbProductos = nullptr;

    Action *acNuevo, *acCapturarSerie, *acEditar, *acEliminar, *acEditarCantidad, *acClienteVendedor, *acRetencion,
        *acDescuento, *acCerrarFactura, *acAbrirFactura, *acCerrarCotizacion, *acAbrirCotizacion,
        *acImprimirFactura, *acImprimirUltima, *acAbrirCaja, *acCambiarPrefijo, *acConvertir, *acImportarRemisiones,
        *acImportarPedidos, *acImportarFactura, *acImportarRegistros, *acPegar, *acExcel, *acPrefijo, *acCliente,
        *acVendedor, *acPrecio, *acCantidad, *acConsulta, *acComanda;
    StateToggleAction* acContabilizar = nullptr;

private:
    std::unique_ptr<CellStyle> FPosStyle;
    GridColumn* FValorTotal = nullptr;
    Currency FPeso;   // the scale's last reading
};
