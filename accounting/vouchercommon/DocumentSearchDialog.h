#pragma once
// The search dialog of the voucher lists ("Buscar Documentos"): dates, document type
// and number range, third party, description (the accounting lists only), number of
// rows and state. It checks the third party and the type typed in and hands the
// criteria back as "NAME=value" lines, which the list loads into its filter; the list
// keeps the dialog (SearchDialogBinding), so the last criteria are there next time.
//
// Shared: each module registers the class under its own form name, the accounting
// vouchers' with the description, the treasury documents' without it:
//   static const FormRegistrar r("TfrmTreasuryDocumentsFind", [](QObject* o) -> TfrmBase* {
//       return new DocumentSearchDialog(QStringLiteral("TfrmTreasuryDocumentsFind"), false, o);
//   });
// An opener may pass "ALCANCE=<scope>": the type look-up then offers that scope's types.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class ModuleData;
class QLabel;
class QPushButton;
class SpinEdit;
class TextEdit;
class TFindCont;

struct SearchRows;

// The boxes every document search asks, in this order: the document type with its name,
// the number range and the third party with its name (their checks are the dialog's).
struct DocumentCriteria {
    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbTerceroId = nullptr;

    // Their rows on the search page.
    static DocumentCriteria addRows(SearchRows& ARows);
};

class DocumentSearchDialog : public TfrmBase {
    Q_OBJECT
public:
    // AFormClass is the name the module registers it under (its layout files are named after it).
    DocumentSearchDialog(const QString& AFormClass, bool AHasDescription, QObject* AOwner = nullptr);
    ~DocumentSearchDialog() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    // The scope a look-up is restricted to, as the look-up sends it: quoted, inner quotes
    // doubled ("FC" -> "'FC'"); "" for none.
    static QString quotedScope(const QString& AAlcance);

    DateEdit* edFecIni = nullptr;
    DateEdit* edFecFin = nullptr;
    DocumentCriteria FDocumento;         // type, number range and third party
    TextEdit* edDescripcion = nullptr;   // only with the description
    SpinEdit* edRegistros = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void bindChecks();

    const bool FHasDescription;
    QString FAlcance;
    ModuleData* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};
