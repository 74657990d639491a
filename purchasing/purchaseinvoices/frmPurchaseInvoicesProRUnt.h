#pragma once
// One line of a return of entry remissions ("DE"): the product, the pending remission
// line it returns (shown with its balance), the quantity and the lot, serial or size
// and colour; the server checks the quantity against the remission's balance.
#include "purchasing/purchaseinvoices/PurchaseLineEditorBase.h"

class CalcEdit;
class Label;
class LookupComboBox;
class PickListOpener;
class QPushButton;
class QWidget;
class TFindCont2;

class TfrmPurchaseInvoicesProR : public PurchaseLineEditorBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesProR(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesProR() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    QWidget* tsProducto = nullptr;
    CalcEdit* dbCantidad = nullptr;
    CalcEdit* dbPrecioCpra = nullptr;
    CalcEdit* dbDescuento = nullptr;
    ImageComboBox* cbRemision = nullptr;
    LookupComboBox* dbLoteNro = nullptr;
    LookupComboBox* dbTalla = nullptr;
    LookupComboBox* dbSerial = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    void buildComponents();
    void CrearRegistroNuevo();
    void CargarDatosForma();
    void HabilitarOpciones();
    void HabilitarDetalleProd(const QString& ADetalleInv);
    void CargarRemisiones(qint64 AProductoId, qint64 ATerceroId);
    void validarProducto(const QString& AText);
    void RemisionChange();
    void validarLote(LookupComboBox* ALote);

    TFindCont2* FFindCont = nullptr;
    bool FCargando = false;
};
