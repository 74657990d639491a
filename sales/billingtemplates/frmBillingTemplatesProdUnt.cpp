// "Producto": one line of a billing template created, modified or deleted: the product,
// its description, quantity and unit, price and payment method. The server saves the
// line and hands back the template with its new value to bill.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "sales/billingtemplates/dmBillingTemplatesUnt.h"
#include "sales/common/ContractLines.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace {

const CatalogEditorSpec kProd{
    .formClass = "TfrmBillingTemplatesProd",
    .caption = "Producto",
    .page = " Producto ",
    .dataModule = makeBillingTemplatesData,
    .keys = {"PlantillaId", "ItemId"},
    .load = {.method = "getProductoPlantillaFact", .params = {ctx("PlantillaId"), ctx("ItemId")}, .target = "tbProducto"},
    .fields = contractlines::lineFields(QStringLiteral("&Forma Pago :")),
    .newDefaults = {{"PlantillaId", NewDefault::Key}, {"Cantidad", 1}},
    .checks = {contractlines::productCheck(), contractlines::paymentCheck()},
    .picks = {contractlines::productPick()},
    .saveMethod = "ActualizarPlantillaProd",
    .resultName = "Producto",
    .saveSides = {{"Plantilla", "tbPlantilla"}},
    .gate = moduleWide(),
    .gateDisablesPage = true,
};

class TfrmBillingTemplatesProd : public CatalogEditorForm {
public:
    explicit TfrmBillingTemplatesProd(QObject* AOwner = nullptr) : CatalogEditorForm(kProd, AOwner) {}

protected:
    void afterLoad() override
    {
        if (auto* unidades = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbUnidad"))))
            contractlines::CargarUnidadesProducto(*unidades, *tbRegistro());
    }

    void extraChecks() override { contractlines::checkLine(*this); }

    void afterSave() override
    {
        AddResultParam(QStringLiteral("Plantilla"), dataset(QStringLiteral("tbPlantilla")));
        CatalogEditorForm::afterSave();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmBillingTemplatesProd);
