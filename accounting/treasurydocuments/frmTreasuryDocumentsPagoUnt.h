#pragma once
// The receipt and payment header editor (modal): creates, changes or voids a receipt
// ("RC") or a payment ("CE") in one step, with its payment form, mode, chequebook and
// cheque, the amount and, on receipts, the collector. A new one may start from an open
// document, which brings the amount, the third party and the description. The whole
// header goes to the server, whose reply and payment lines go back to the opener.
#include "accounting/treasurydocuments/PaymentBoxes.h"
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class Label;
class LargeIntSpinEdit;
class LookupComboBox;
class Memo;
class PickListOpener;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TDataSource;
class TdmTreasuryDocuments;
class TextEdit;
class TFindCont3;

class TfrmTreasuryDocumentsPago : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsPago(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsPago() override;

    void doCreateForm(StringList& AParams) override;
    // Saves (new, modify) or voids.
    void btAceptarClick();
    // The open-balance picker for the cross document (receivables on a receipt,
    // payables on a payment).
    void sbNumeroDocClick();

    TdmTreasuryDocuments* dmLocal = nullptr;
    TDataSource* dsDocumento = nullptr;
    QGroupBox* pnPagina = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    QLabel* lbNombreTDoc = nullptr;
    QLabel* lbDocumento = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    ImageComboBox* dbSucursal = nullptr;
    QLabel* lbTercero = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* dbNombreTerc = nullptr;
    PaymentBoxes pago;
    CalcEdit* dbMontoDoc = nullptr;
    QLabel* lbMoneda = nullptr;
    ImageComboBox* dbMoneda = nullptr;
    QLabel* lbTasa = nullptr;
    CalcEdit* dbTasa = nullptr;
    QLabel* lbCobrador = nullptr;
    LookupComboBox* dbCobradorId = nullptr;
    Label* dbCobradorNom = nullptr;
    Memo* dbDescripcion = nullptr;
    QLabel* lbNumeroDoc = nullptr;
    TextEdit* dbNumeroDoc = nullptr;
    QToolButton* sbNumeroDoc = nullptr;
    QWidget* pAnulacion = nullptr;
    Memo* dbCausaAnul = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void CrearDocumentoNuevo();
    void ModificarDocumento();
    void AnularDocumento();
    void CargarDatosForma();
    void VerificarMoneda();
    void tipoDocumentoValido(TClientDataSet& ATipo);
    void dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void GuardarDocumento();
    void GuardarAnulacion();
    QString header(const QString& AField) const;
    QString empresaMoneda() const;

    QString FAlcance;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    TRecOperation FOperacion = rcAdd;
    TFindCont3* FFindCont = nullptr;
    TDataSource* dsTiposDoc = nullptr;
};
