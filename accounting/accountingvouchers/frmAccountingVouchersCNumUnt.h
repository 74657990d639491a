#pragma once
// Gives an existing document another type and number (modal). The lists of vouchers,
// treasury, sales, health invoicing and purchases open it for their own documents; an
// "Alcance" restricts the types offered (a sales invoice becoming a quotation: "PF").
// The document as it now stands goes back as "Documento".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmAccountingVouchers;
class TFindCont;

class TfrmAccountingVouchersCNum : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersCNum(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersCNum() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmAccountingVouchers* dmLocal = nullptr;
    QLabel* lbDocumento = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;
    TFindCont* FFindCont = nullptr;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FAlcance; // quoted for the look-up; empty: any type
};
