#pragma once
// Creates a new accounting voucher as a copy of an existing one, with its own type,
// number, date, concept and, for support-document types, support number (modal). The new
// voucher goes back to the list as "Documento".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class DateEdit;
class Label;
class LargeIntSpinEdit;
class LookupComboBox;
class Memo;
class QLabel;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TdmAccountingVouchers;
class TextEdit;
class TFindCont;

class TfrmAccountingVouchersCopy : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersCopy(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersCopy() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmAccountingVouchers* dmLocal = nullptr;
    TClientDataSet* tbCopia = nullptr; // the new document's one row
    TDataSource* dsCopia = nullptr;
    QLabel* lbDocumento = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    QLabel* lbTipoDocId = nullptr;
    QLabel* lbSoporte = nullptr;
    TextEdit* dbSoporte = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;
    TFindCont* FFindCont = nullptr;

private:
    void buildComponents();
    // What the type in the reply gives the copy: its numbering, the support number, its name.
    void ReglasTipo(TClientDataSet& ATipo);
    QString FTipoDocId;
    qint64 FDocumento = 0;
};
