#pragma once
// The services a surgical group bills: the list of one group (a pure table in the
// unit) and the service editor, whose tariff choices follow the service and the
// price list chosen.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmHealthSettingsDQxE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthSettingsDQxE(QObject* AOwner = nullptr);

    // One item per price list of tbPrecio ("L01 - LISTA  (VIGENCIA : 01/03/2024)", value
    // PrecioId), with the price-list validation detached meanwhile.
    void CargarListasPrecios();
    // The tariffs of a product in a price list (THospital.getTarifasProducto) into
    // tbTarifa and the "Código Tarifa" choices ("CodigoTar - Descripcion").
    void CargarListasTarifas(int APrecioId, int AProductoId);

protected:
    void afterBuild() override;
    void afterLoad() override;

private:
    // Leaving "Servicio" with a code: the product of the price lists, then its tariffs.
    void dbCodigoProcPropertiesValidate();
    // Choosing a price list refreshes the tariffs for it.
    void dbPrecioIdPropertiesValidate(QVariant& ADisplayValue, QString& AErrorText, bool& AError);
    int recordInt(const QString& AField);
};
