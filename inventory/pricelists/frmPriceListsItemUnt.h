#pragma once
// "Producto / Servicio": one item of a price list created, modified or deleted. The
// list's destination chooses its face: the inventory face prices the inventory unit and
// the two alternative units (before VAT, or with VAT for lists whose prices include it)
// with a discount and a minimum-price percentage whose three minimum prices follow as
// the user types; the health face keeps the tariff code, its description, a price, a
// price with VAT or a percentage of the minimum wage (or of the tax value unit), the
// fixed-tariff mark, and for manuals of the ISS tariff the UVR values and the surgical
// group.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmPriceListsItem : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPriceListsItem(QObject* AOwner = nullptr);

    // The unit text after the percentage, the ISS rows, then the surgical group's rows.
    void MostrarDatosForma();
    // The alternative prices are shown only for a product that has those units.
    void MostrarPreciosUnidad();
    // The surgical group is offered for surgical products ("C"); its groups are asked once.
    void ValidarGrupoQx(const QString& ATipoRegId);
    // With a surgical group chosen (ISS manuals only) the UVR factor reads "# UVRs:" and
    // the percentage and the UVR range give way.
    void dbGrupoQxIdPropertiesChange();

    QString FDestino;

protected:
    void afterBuild() override;
    void afterLoad() override;

private:
    QString header(const char* AField);
    bool conIva();
    void setMoney(const char* AField, const Currency& AValue);
    void clearOnEntry(const char* AEditor, std::initializer_list<const char*> AFields);
};
