#pragma once
// The search dialogs of the purchase lists: a period (the last thirty days at first), a
// document type, a number range, a supplier checked against the server, a description,
// a row limit and a state. They hand the criteria back as "NAME=value" lines, which the
// list loads into its filter; the list keeps the dialog, so the last criteria show
// again at the next search.
//
// Two forms of the module are this dialog: the documents' search, which titles itself
// by the list's scope ("Alcance=") and offers and checks the scope's document types, and
// the received electronic invoices' search, whose type is the supplier's own and is
// taken as typed.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TabSheet;
class TdmPurchaseInvoices;
class TextEdit;
class TFindCont;

class PurchaseSearchDialog : public TfrmBase {
    Q_OBJECT
public:
    enum class Kind {
        Documents,            // TfrmPurchaseInvoicesFind
        ElectronicInvoices,   // TfrmPurchaseInvoicesFecF
    };
    PurchaseSearchDialog(Kind AKind, QObject* AOwner = nullptr);
    ~PurchaseSearchDialog() override;

    void doCreateForm(StringList& AParams) override;
    // The criteria as result lines, in their order, then closes with OK.
    void btBuscarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbTerceroId = nullptr;
    ImageComboBox* cbEstado = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
    CalcEdit* edRegistros = nullptr;
    TextEdit* edDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setIniParams();
    void bindChecks();

    const Kind FKind;
    QString FAlcance;
    TabSheet* tsBuscar = nullptr;
    TdmPurchaseInvoices* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};
