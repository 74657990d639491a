#pragma once
// The rate editor ("Tarifa de Impuesto"): one dated rate of a tax type, its concept
// (one of the type's or a new one typed), validity, percentage and the minimum it
// applies from, in money or in UVT but not both. Hands the stored row back as "Tarifa".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmTaxTypesTarf : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmTaxTypesTarf(QObject* AOwner = nullptr);

    // The two minimums exclude each other: one with a value disables the other.
    void dbMontoMinChange();
    void dbMontoUVTChange();

protected:
    void afterBuild() override;
    void afterLoad() override;
    void extraChecks() override;

private:
    // The editor holds no value or zero.
    bool sinValor(const QString& AName) const;
    void habilitar(const QString& AName, bool AEnabled);
};
