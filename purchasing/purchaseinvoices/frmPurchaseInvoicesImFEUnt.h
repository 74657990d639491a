#pragma once
// A purchase made from a supplier's electronic invoice (an XML file on this computer):
// the server reads the file and answers with the purchase header, the invoice's lines
// matched to the company's products where it could, the supplier and the branch. The
// user chooses the purchase type and the warehouse and links every line the server
// could not match to a product (the supplier's article code is kept as it is linked);
// on accepting, the server makes the purchase, which goes back to the list as "Factura".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class DateEdit;
class GridView;
class Label;
class LargeIntSpinEdit;
class LookupComboBox;
class QPushButton;
class TDataSource;
class TdmPurchaseInvoices;
class TFindCont3;

class TfrmPurchaseInvoicesImFE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesImFE(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesImFE() override;

    void doCreateForm(StringList& AParams) override;

    // "&Aceptar": the purchase made by the server from the header and the lines.
    void btAceptarClick();
    // A double click on a line: the supplier's article linked to a product.
    void CrearProductoTer();
    // "&Aceptar" off while a line has no product.
    void VerificarProd();

    TdmPurchaseInvoices* dmLocal = nullptr;
    TDataSource* dsFactura = nullptr;
    TDataSource* dsDetalle = nullptr;
    Label* lbSoporte = nullptr;
    Label* lbTercero = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    LookupComboBox* dbBodegaId = nullptr;
    Label* lbBodegaId = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    GridView* tvDatos = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildComponents();
    void CargarFactura();
    void bindChecks();
    void ProductoEditFinish(StringList& AResults);

    QString FArchivo;
    QString FAlcance = QStringLiteral("FC");
    TFindCont3* FFindCont = nullptr;
};
