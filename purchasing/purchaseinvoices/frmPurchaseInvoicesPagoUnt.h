#pragma once
// "Forma de Pago" of a purchase invoice or purchase return: the server liquidates the
// document, the user splits the net amount over payment methods (cash, credit with a
// term, an open item of the supplier) and the document closes on the server the moment
// the lines add up exactly to the net amount ("Operacion=1"). Any other opening shows
// the liquidation and the stored lines read-only.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QString>

class Action;
class ActionList;
class CalcEdit;
class CheckBox;
class GridView;
class ImageComboBox;
class PageControl;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataSource;
class TabSheet;
class TdmPurchaseInvoices;
class TextEdit;

class TfrmPurchaseInvoicesPago : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesPago(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesPago() override;

    void doCreateForm(StringList& AParams) override;

    void btPagoClick();     // "Agregar &Pago"
    Q_INVOKABLE void btPagarClick();    // "Aceptar": close the document with its payment lines

    TdmPurchaseInvoices* dmLocal = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FOperacion = 0;
    QString FAlcance;
    Currency FSaldoPago;
    int FFormaPagId = 0;    // list position of the document's own method
    bool FLoading = false;

    ActionList* acManager = nullptr;
    Action* acAceptar = nullptr;
    PageControl* pcPago = nullptr;
    TabSheet* tsFormaPago = nullptr;
    ImageComboBox* dbFormaPago = nullptr;
    QLabel* lbValorPago = nullptr;
    CalcEdit* dbValorPago = nullptr;
    QLabel* lbRecibido = nullptr;
    CalcEdit* dbRecibido = nullptr;
    QLabel* lbPlazo = nullptr;
    CalcEdit* dbPlazo = nullptr;
    QLabel* lbDocumento = nullptr;
    TextEdit* edDocumento = nullptr;
    QToolButton* btDocumento = nullptr;
    QLabel* lbDescripcion = nullptr;
    TextEdit* dbDescripcion = nullptr;
    QPushButton* btPago = nullptr;
    QGroupBox* gbResumen = nullptr;
    QLabel* lbSubTotal = nullptr;
    QLabel* lbIva = nullptr;
    QLabel* lbTotal = nullptr;
    QLabel* lbRetencion = nullptr;
    QLabel* lbNeto = nullptr;
    QLabel* lbPagado = nullptr;
    QLabel* lbSaldo = nullptr;
    CheckBox* cbRenta = nullptr;
    CheckBox* cbIva = nullptr;
    CheckBox* cbIca = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsPagos = nullptr;
    TabSheet* tsLiquida = nullptr;
    GridView* tvPagos = nullptr;
    GridView* tvLiquida = nullptr;
    TDataSource* dsPago = nullptr;
    TDataSource* dsLiquida = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildForm();
    void liquidar(bool AWithRet, int AAplicarRet);
    void GenerarResumenLiquida();
    void MostrarDatosFactura();
    void QuitarFormasPago();
    void CargarFormasPago();
    void MostrarTotales();
    void InicializarValores();
    void dbFormaPagoChange();
    void dbRecibidoValidate();
    void edDocumentoValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void btDocumentoClick();
    void retencionClick();
    void tvPagosDblClick();
    void borrarPago();
    bool locateMethod();
    bool editable() const;
    Currency money(const char* field) const;
};
