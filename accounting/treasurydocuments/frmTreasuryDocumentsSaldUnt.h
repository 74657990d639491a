#pragma once
// The payment line editor (modal, "Forma de Pago"): adds, changes or deletes one
// payment line of a receipt or payment — the payment form and its account, the amount
// paid (a new line proposes the document's unpaid balance), the description, the mode,
// chequebook and cheque of a bank account, and the open document a receivable or
// payable account settles. The line goes to the server, whose reply and updated header
// go back to the document window.
#include "accounting/treasurydocuments/PaymentBoxes.h"
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class LookupComboBox;
class Memo;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataSource;
class TdmTreasuryDocuments;
class TextEdit;
class TFindCont3;

class TfrmTreasuryDocumentsSald : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsSald(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsSald() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The open-balance picker of the document's third party, for the line's account.
    void sbNumeroDocClick();

    TdmTreasuryDocuments* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    TDataSource* dsDocumento = nullptr;
    QGroupBox* pnPagina = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;   // hidden: the document's type, read by the payment-form search
    PaymentBoxes pago;
    CalcEdit* dbValorPago = nullptr;
    Memo* dbDescripcion = nullptr;
    QLabel* lbNumeroDoc = nullptr;
    TextEdit* dbNumeroDoc = nullptr;
    QToolButton* sbNumeroDoc = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void CrearRegistroNuevo();
    void EliminarRegistro();
    void CargarDatosForma();
    void applyCrossDocument(int ATipoCta);
    // Clears the crossed document of the line and its box.
    void dropCrossDocument();
    void dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    QString line(const QString& AField) const;
    QString header(const QString& AField) const;

    QString FAlcance;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FRegistroId = 0;
    TRecOperation FOperacion = rcAdd;
    TFindCont3* FFindCont = nullptr;
};
