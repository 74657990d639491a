#pragma once
// One purchase document with its lines and totals, and the hub from which it is worked:
// lines through the line editor (new, edit, delete, replicate), pasted or imported
// lines, lines from pending remissions, orders or a purchase, the header, withholdings,
// closing and reopening, and printing. The scope of the document's type decides the
// wording, how it closes, which line editor opens and which imports are offered.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class Action;
class ActionList;
class GridView;
class Label;
class QLabel;
class QMenu;
class QWidget;
class StateToggleAction;
class TDataSource;
class TdmPurchaseInvoices;
class ToolBar;

class TfrmPurchaseInvoicesFact : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesFact(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesFact() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the document (the parameters are not read).
    void doUpdateForm(StringList& AParams) override;

    // ---- components
    TdmPurchaseInvoices* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbFactura = nullptr;     // "Menú Principal", merged into the main bar
    ToolBar* tbProducto = nullptr;    // the lines' bar
    QMenu* mnImportar = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsFactura = nullptr;
    TDataSource* dsDetalle = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbDocumento = nullptr;
    QLabel* lbProveedor = nullptr;
    Label* dbFechaDoc = nullptr;
    Label* dbTipoDocId = nullptr;
    Label* dbDocumento = nullptr;
    Label* dbSoporte = nullptr;
    QWidget* pnFormaPago = nullptr;
    QLabel* lbPago1 = nullptr;
    QLabel* lbValorPago1 = nullptr;
    QLabel* lbPago2 = nullptr;
    QLabel* lbValorPago2 = nullptr;
    QLabel* lbIvaCon = nullptr;
    QLabel* lbRetRta = nullptr;
    QLabel* lbRetIva = nullptr;
    QLabel* lbRetIca = nullptr;
    Action* acNuevo = nullptr;
    Action* acReplicar = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acDatosFact = nullptr;
    Action* acRetencion = nullptr;
    Action* acAsentar = nullptr;
    Action* acDesAsentar = nullptr;
    Action* acCerrarRem = nullptr;
    Action* acAbrirRem = nullptr;
    Action* acCerrarOrd = nullptr;
    Action* acAbrirOrd = nullptr;
    StateToggleAction* acContabilizar = nullptr;
    Action* acImprimir = nullptr;
    Action* acImportar = nullptr;
    Action* acPegar = nullptr;
    Action* acRemisiones = nullptr;
    Action* acOrdenes = nullptr;
    Action* acCompras = nullptr;
    Action* acExcel = nullptr;

    const QString& alcance() const { return FAlcance; }

private:
    void buildComponents();
    void buildRules();
    void setIniParams();
    void VerificarPermisos();
    void MostrarDatosFactura();
    // Binds the header labels and the lines grid to the document's datasets.
    void bindDocument();
    void MostrarFormaPago();
    void MostrarDatosIvaCon();

    StringList keyParams() const;
    void acNuevoExecute(int AOperacion);
    void rowCall(const QString& AMethod);
    void openPending(const QString& AAlcance);
    void acPegarExecute();
    void acExcelExecute();

    void ProductoEditFinish(StringList& AResults);
    void FacturaEditFinish(StringList& AResults);
    // The closed document from the payment dialog: true when it came (the form then closes).
    bool FacturaPagoFinish(StringList& AResults);
    void DocumentoCargueFinish(StringList& AResults);
    void setResults();

    QString header(const QString& AField) const;
    bool hasLine() const;

    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FAlcance;
    int FNivelRet = 0;
};
