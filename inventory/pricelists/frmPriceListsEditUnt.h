#pragma once
// "Lista de Precios" ("Manual Tarifario" for the health destination): the header of a
// price list created, modified or copied: code, validity, name, description, the list
// it depends on with its discount and how the discount applies, currency, rounding,
// the basis of a tariff manual's prices, and for insurer contract lists the insurer
// and the provider, each checked against the server's entities.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmPriceListsEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPriceListsEdit(QObject* AOwner = nullptr);

    // A PrecioId that is missing or not a number refuses to open the editor.
    void doCreateForm(StringList& AParams) override;

    // The lists offered as parent: "INDEPENDIENTE" (0) first, then one per row.
    void CargarListasPrecios(TClientDataSet& ALists);
    // The discount and how it applies are shown only for a list with a parent.
    void HabilitarDescuento(int APadreId);
    // A new validity date: the lists valid on it are offered and the list is independent again.
    void VigenciaChanged(const QDateTime& AVigencia);

    int FPrecioId = 0;
    QString FDestino;
    QString FTipoLista;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void ModificarRegistro() override;
    void extraChecks() override;
};
