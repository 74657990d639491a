#pragma once
// The purchase document header editor (modal): creates a document, changes its header,
// or voids it. The document type decides the numbering, whether the supplier's invoice
// number, the cost centre and the import number are asked and whether the currency is
// fixed; type, supplier, warehouse and cost centre are checked against the server as
// they are typed. The whole header goes to the server, whose reply goes back to the
// opener as "Factura".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class Label;
class LargeIntSpinEdit;
class LookupComboBox;
class Memo;
class PageControl;
class PickListOpener;
class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TdmPurchaseInvoices;
class TextEdit;
class TFindCont;
class TabSheet;

class TfrmPurchaseInvoicesEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesEdit(QObject* AOwner = nullptr);
    ~TfrmPurchaseInvoicesEdit() override;

    void doCreateForm(StringList& AParams) override;

    // The accept button: saves (new, modify) or voids.
    void btAceptarClick();

    // ---- components
    TdmPurchaseInvoices* dmLocal = nullptr;
    TDataSource* dsFactura = nullptr;
    PageControl* pcFactura = nullptr;
    TabSheet* tsFactura = nullptr;
    TabSheet* tsAdicional = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    Label* dbNombreTDoc = nullptr;
    QLabel* lbDocumento = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    LookupComboBox* dbNumeroNit = nullptr;
    Label* dbNombreTerc = nullptr;
    LookupComboBox* dbCodigoBod = nullptr;
    Label* dbNombreBod = nullptr;
    QLabel* lbSoporte = nullptr;
    TextEdit* dbSoporte = nullptr;
    ImageComboBox* dbSucursalId = nullptr;
    QLabel* lbMoneda = nullptr;
    ImageComboBox* dbMonedaId = nullptr;
    QLabel* lbTasaCambio = nullptr;
    CalcEdit* dbTasaCambio = nullptr;
    QLabel* lbCodigoProy = nullptr;
    LookupComboBox* dbCodigoProy = nullptr;
    Label* dbNombreProy = nullptr;
    QLabel* lbNacionalId = nullptr;
    LargeIntSpinEdit* dbNacionalId = nullptr;
    QLabel* lbConceptoDIAN = nullptr;
    ImageComboBox* dbConceptoDIAN = nullptr;
    Memo* dbDescripcion = nullptr;
    DateEdit* dbFechaRec = nullptr;
    QWidget* pnAnular = nullptr;
    Memo* dbCausaAnul = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void CrearFacturaNueva();
    void ModificarFactura();
    void AnularFactura();
    void CargarDatosForma();
    // The rate shows only for a currency other than the company's.
    void VerificarMoneda();
    // What the document type steers: support number, cost centre, currency lock, import number.
    void VerificarTipo();
    void dbTipoDocIdAfterCheck(TClientDataSet& ATipo);
    void dbNumeroNitAfterCheck(TClientDataSet& ATercero);
    void GuardarFactura();
    void GuardarAnulacion();
    QString header(const QString& AField) const;
    QString empresaMoneda() const;

    QString FAlcance = QStringLiteral("FC");
    QString FTipoDocId;
    qint64 FDocumento = 0;
    TRecOperation FOperacion = rcAdd;
    // The user holds "MOD": without it the first tab is switched off editor by editor,
    // and no rule may switch one of them on again.
    bool FPermitido = true;
    TFindCont* FFindCont = nullptr;
};
