#pragma once
// "Descuento en Compra": one discount percentage applied by the server to a whole
// purchase document; the document's new totals are the server's.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class QPushButton;
class TdmPurchaseInvoices;

class TfrmPurchaseInvoicesDPrc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesDPrc(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesDPrc() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmPurchaseInvoices* dmLocal = nullptr;
    CalcEdit* edPorcentaje = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
};
