#pragma once
// The payment boxes the receipt and payment header editor and the payment line editor
// share: the payment form (which brings the ledger account and its type), the payment
// mode of a bank account, the chequebook and the cheque number. They show and hide by
// the account's type and the mode, list the account's chequebooks (a blank one first),
// and on a new record propose the chosen chequebook's next cheque.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QString>
#include <QVariant>
#include <functional>

class ImageComboBox;
class Label;
class LookupComboBox;
class QGridLayout;
class QLabel;
class QWidget;
class TClientDataSet;
class TDataSource;
class TdmTreasuryDocuments;
class TextEdit;

class PaymentBoxes {
public:
    QLabel* lbFormaPag = nullptr;
    LookupComboBox* dbFormaPagId = nullptr;
    Label* dbNombrePago = nullptr;
    QLabel* lbTipoMov = nullptr;
    ImageComboBox* dbTipoMov = nullptr;
    QLabel* lbChequera = nullptr;
    ImageComboBox* dbChequera = nullptr;
    QLabel* lbChequeNro = nullptr;
    TextEdit* dbChequeNro = nullptr;

    // The payment form's row, then the mode, chequebook and cheque rows, from `row` on.
    void buildFormaPago(QWidget* APage, QGridLayout* AGrid, int& ARow, const QString& ACaption);
    void buildCheque(QWidget* APage, QGridLayout* AGrid, int& ARow);

    // What the boxes work on: the record edited and the field it keeps the account's type
    // in ("TipoCtaPg" on a header, "TipoCtaId" on a payment line).
    void setUp(TdmTreasuryDocuments* ADm, TClientDataSet* ARecord, const QString& AAlcance, const QString& ATypeField);
    void bind(TDataSource* ASource);

    // TInventar.getFormaPagoXCod: no row refused; the record takes the form, its account
    // and the account's type, the mode row follows the type, the chequebooks are listed
    // again for the account, and AAfter runs with the type.
    CodeCheck formaPagoCheck(std::function<void(int tipoCta)> AAfter = {});

    // "Tipo :" for a bank account.
    void applyMode(int ATipoCta);
    // "Cheque :" for the mode "C", "Chequera :" with it on payments.
    void applyCheque(const QString& ATipoPago);
    // TContable.getChequerasCuenta for the record's account into tbChequera, and the
    // box's items; AKeepStored adds the record's chequebook when the account lists it no more.
    void loadChequebooks(bool AKeepStored);
    // A new record: a chequebook chosen proposes its next cheque.
    void attachChoice();

private:
    void chequebookChosen();
    // After the payment form moved to another account: a chosen chequebook that account
    // does not list goes, with its cheque number.
    void dropForeignChequebook();

    TdmTreasuryDocuments* m_dm = nullptr;
    TClientDataSet* m_record = nullptr;
    QString m_alcance;
    QString m_typeField;
    bool m_choosing = false;
    QString m_booksCuenta;   // the account the chequebook list was loaded for
};
