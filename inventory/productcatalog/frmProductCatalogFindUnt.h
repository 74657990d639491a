#pragma once
// "Buscar Productos / Servicios": the search of the product list (code, name, family,
// group, last supplier, number of rows, state and, in the health variant, the kind of
// record), handed back as result lines the list loads into its filter.
#include "inventory/productcatalog/ProductSearchFormUnt.h"

class ImageComboBox;

class TfrmProductCatalogFind : public ProductSearchForm {
    Q_OBJECT
public:
    explicit TfrmProductCatalogFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    TextEdit* edCodigo = nullptr;
    QLabel* lbTipoRegId = nullptr;
    ImageComboBox* dbTipoRegId = nullptr;
    TextEdit* edNombre1 = nullptr;
    LookupComboBox* dbFamilia = nullptr;
    QLabel* lbNombreFam = nullptr;
    LookupComboBox* dbGrupoId = nullptr;
    QLabel* lbNombreGrp = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbNombreTerc = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QString FModuloId;

protected:
    void addCriteria() override;
    TextEdit* nameBox() const override { return edNombre1; }
    void formShow() override;
    QList<LookupComboBox*> lookupBoxes() const override { return {dbFamilia, dbGrupoId, edTerceroId}; }
};
