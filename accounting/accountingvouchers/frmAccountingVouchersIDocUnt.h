#pragma once
// Prints one accounting voucher ("Imprimir Documento"): print, preview or, with the
// design right, the design of its report, in the set of books chosen.
#include "accounting/accountingvouchers/VoucherPrintDialog.h"

class Label;

class TfrmAccountingVouchersIDoc : public VoucherPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersIDoc(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersIDoc() override;

    void doCreateForm(StringList& AParams) override;
    // The voucher's key and date, third party and description.
    void MostrarDatosFactura();

    Label* lbDocumento = nullptr;
    Label* lbTercero = nullptr;
    Label* lbDescripcion = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
};
