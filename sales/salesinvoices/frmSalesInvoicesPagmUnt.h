#pragma once
// "Forma de Pago" for several open documents at once: one payment method, each
// document liquidated and closed for its whole amount, one after the other.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>
#include <QStringList>

class CalcEdit;
class ImageComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TClientDataSet;
class TdmSalesInvoices;
class TextEdit;

class TfrmSalesInvoicesPagm : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmSalesInvoicesPagm(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmSalesInvoices* dmLocal = nullptr;
    QString FAlcance;
    TClientDataSet* FDocumentos = nullptr;   // the caller's selection (TipoDocId, Documento)
    TClientDataSet* FDocumento = nullptr;    // kept, not used

    ImageComboBox* dbFormaPago = nullptr;
    QLabel* lbPlazo = nullptr;
    CalcEdit* dbPlazo = nullptr;
    QLabel* lbDescripcion = nullptr;
    TextEdit* dbDescripcion = nullptr;
    QProgressBar* pbProgreso = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void dbFormaPagoPropertiesChange();
    void cerrarDocumento(int ARecNo, bool ATerm);

    QStringList FCerrados;   // the documents closed by an earlier "Aceptar" that stopped on an error
};
