#pragma once
// "Buscar Productos / Servicios" of the online-store product inquiry: the store's SKU,
// the name in the store, the catalogue's product and the number of rows, handed back as
// result lines the inquiry loads into its filter.
#include "inventory/productcatalog/ProductSearchFormUnt.h"

class TfrmProductCatalogSFnd : public ProductSearchForm {
    Q_OBJECT
public:
    explicit TfrmProductCatalogSFnd(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    TextEdit* edSKU = nullptr;
    TextEdit* edNombreProd = nullptr;
    LookupComboBox* edProductoId = nullptr;
    QLabel* lbNombreProd = nullptr;

protected:
    void addCriteria() override;
    TextEdit* nameBox() const override { return edNombreProd; }
    QList<LookupComboBox*> lookupBoxes() const override { return {edProductoId}; }
};
