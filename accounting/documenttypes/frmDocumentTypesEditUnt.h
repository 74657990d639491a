#pragma once
// The document type editor ("Tipo Documento"): creates, modifies or deletes one
// document type. Its sub-pages and fields follow the chosen scope (a sale shows the
// warehouse, invoice type, point of sale and printing; a cash receipt only its
// format; an inventory note its cost-centre level); the look-ups check the warehouse,
// accounts, payment method, branch, customer and seller as they are left.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmDocumentTypesEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmDocumentTypesEdit(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // The scope chosen ("" when the record's scope is none of the list's, as on a new type).
    QString alcance() const;
    // Shows the sub-pages and fields of the chosen scope (run on every change of scope).
    void aplicarAlcance();

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void extraChecks() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The value of an image combo's chosen item ("" when none is chosen).
    QString valorElegido(const QString& AControl) const;
    void llenarTiposFactura(const QString& AAlcance);
    void aplicarSoftware();
    void aplicarContingencia();
    // A label in front of a check box whose caption is its own (the check moves one column right).
    void etiquetaAntes(const QString& ACheck, const QString& ALabelName, const QString& AText);
    // A new type's name, when left empty, is its scope's caption.
    void nombrePorDefecto();
};
