#pragma once
// "Retenciones Compra": the rates of a purchase's three withholdings (income tax, VAT,
// ICA), chosen by code and stored on the server, which applies them when it liquidates
// the document. A rate cleared removes that withholding.
#include "framework/formfoundation/frmBaseUnt.h"

class Label;
class LookupComboBox;
class PickListOpener;
class QPushButton;
class QWidget;
class TDataSource;
class TdmPurchaseInvoices;
class TFindCont3;

class TfrmPurchaseInvoicesRetn : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesRetn(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesRetn() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmPurchaseInvoices* dmLocal = nullptr;
    TDataSource* dsFactura = nullptr;
    QWidget* tsRetencion = nullptr;
    LookupComboBox* dbCodTarRta = nullptr;
    Label* dbNomTarRta = nullptr;
    LookupComboBox* dbCodTarIva = nullptr;
    Label* dbNomTarIva = nullptr;
    LookupComboBox* dbCodTarIca = nullptr;
    Label* dbNomTarIca = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
    TFindCont3* FFindCont = nullptr;
};
