#pragma once
// "Forma de Pago": the payments of one sales document (invoice, return, debit note).
// It liquidates the document on the server, takes payment rows by method and closes
// the document the moment they add up exactly to the amount due ("Operacion=1"); any
// other opening shows a closed document's payments read-only.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QString>

class Action;
class ActionList;
class CalcEdit;
class CheckBox;
class GridView;
class ImageComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataSource;
class TabSheet;
class PageControl;
class TdmSalesInvoices;
class TextEdit;

class TfrmSalesInvoicesPago : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmSalesInvoicesPago(QObject* AOwner = nullptr);
    ~TfrmSalesInvoicesPago() override;

    void doCreateForm(StringList& AParams) override;

    void MostrarDatosFactura();
    void HabilitarOpciones();
    void CargarFormasPago();
    void MostrarTotales();
    void InicializarValores();
    void GenerarResumenLiquida();
    void btPagoClick();     // "Agregar Pago"
    void btPagarClick();    // "Aceptar": close the document with its payments

    TdmSalesInvoices* dmLocal = nullptr;
    QString FAlcance;
    int FNivelRet = 0;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    Currency FSaldoPago;
    int FFormaPagId = -1;     // index of the preselected method
    QString FOrigenId;
    int FOperacion = 0;
    bool FLoading = false;
    int FTerceroId = 0;
    bool FRetenciones = false;
    bool FFoco = false;

    // Controls.
    ActionList* acManager = nullptr;
    Action* acAceptar = nullptr;
    Action* acPropina = nullptr;
    PageControl* pcPago = nullptr;
    TabSheet* tsFormaPago = nullptr;
    ImageComboBox* dbFormaPago = nullptr;
    QLabel* lbValorPago = nullptr;
    CalcEdit* dbValorPago = nullptr;
    QLabel* lbPlazo = nullptr;
    CalcEdit* dbPlazo = nullptr;
    QLabel* lbCuota = nullptr;
    CalcEdit* dbCuota = nullptr;
    QLabel* lbCuotas = nullptr;
    CalcEdit* dbCuotas = nullptr;
    QLabel* lbDocumento = nullptr;
    TextEdit* dbCredibanco = nullptr;
    QToolButton* btCredibanco = nullptr;
    TextEdit* edDocumento = nullptr;
    QToolButton* btDocumento = nullptr;
    QLabel* lbSaldoDoc = nullptr;
    QLabel* lbDescripcion = nullptr;
    TextEdit* dbDescripcion = nullptr;
    QLabel* lbRecibido = nullptr;
    CalcEdit* dbRecibido = nullptr;
    QLabel* lbCambio = nullptr;
    QLabel* lbVueltos = nullptr;
    QPushButton* btPago = nullptr;
    QGroupBox* gbResumen = nullptr;
    QLabel* lbSubTotal = nullptr;
    QLabel* lbPropinaCap = nullptr;
    QLabel* lbPropina = nullptr;
    QLabel* lbIva = nullptr;
    QLabel* lbTotal = nullptr;
    QLabel* lbRetencion = nullptr;
    CheckBox* cbRenta = nullptr;
    CheckBox* cbIva = nullptr;
    CheckBox* cbIca = nullptr;
    CheckBox* cbCree = nullptr;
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
    void liquidar(int AAplicarRet, bool AWithRet);
    void dbFormaPagoPropertiesChange();
    void dbRecibidoChange();
    void dbRecibidoValidate();
    void dbCuotaValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void dbCuotasValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void edDocumentoValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void btDocumentoClick();
    void btCredibancoClick();
    void CrediBancoFinish(StringList& AResults);
    void PropinaFinish(StringList& AResults);
    void retencionClick();
    // Ticks the withholding boxes of the bits of AAplicar, without liquidating again.
    void marcarRetenciones(int AAplicar);
    void tvPagosDblClick();
    void borrarPago();
    bool locateMethod();
    bool cash() const;
    Currency amount() const;
    Currency money(const char* field) const;

    bool FSilence = false;   // one instalment editor is setting the other
    int FTagsLoading = 0;
    int FRetAplicada = 0;   // the withholdings the totals shown were liquidated with
};
