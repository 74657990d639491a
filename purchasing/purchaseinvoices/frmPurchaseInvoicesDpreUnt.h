#pragma once
// "Detalle del Producto": a product's average cost, last supplier and last purchase price.
#include "framework/formfoundation/frmBaseUnt.h"

class Label;
class QPushButton;
class TDataSource;
class TdmPurchaseInvoices;

class TfrmPurchaseInvoicesDpre : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesDpre(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesDpre() override;

    void doCreateForm(StringList& AParams) override;

    TdmPurchaseInvoices* dmLocal = nullptr;
    TDataSource* dsProducto = nullptr;
    Label* dbCostoProm = nullptr;
    Label* dbNumeroNit = nullptr;
    Label* dbNombreTerc = nullptr;
    Label* dbPrecioCpra = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    qint64 FProductoId = 0;
    QString FCodigoProd;
    QString FNombreProd;
};
