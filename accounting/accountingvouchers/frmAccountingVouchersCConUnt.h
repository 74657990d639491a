#pragma once
// Changes the treasury concept of one voucher line without its line editor (modal). The
// line as stored and the voucher's header go back to the window as "Registro" and
// "Documento".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class Label;
class LookupComboBox;
class QPushButton;
class TDataSource;
class TdmAccountingVouchers;
class TFindCont3;

class TfrmAccountingVouchersCCon : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersCCon(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersCCon() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmAccountingVouchers* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    LookupComboBox* dbConcepto = nullptr;
    Label* dbNombreConc = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TFindCont3* FFindCont = nullptr;

private:
    void buildComponents();
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FRegistroId = 0;
};
