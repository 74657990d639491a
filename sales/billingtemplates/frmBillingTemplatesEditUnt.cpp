// "Plantilla Facturación": one billing template created, modified or deleted: its code,
// name, description and payment method.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "sales/billingtemplates/dmBillingTemplatesUnt.h"
#include "sales/common/ContractLines.h"

namespace {

const CatalogEditorSpec kEdit{
    .formClass = "TfrmBillingTemplatesEdit",
    .caption = "Plantilla Facturación",
    .page = " Plantilla Facturación ",
    .dataModule = makeBillingTemplatesData,
    .keys = {"PlantillaId"},
    .load = {.method = "getPlantillaFact", .params = {ctx("PlantillaId")}, .target = "tbPlantilla"},
    .fields = {{.objectName = "dbPlantilla", .field = "CodigoPlan", .label = "&Plantilla :", .kind = EditorKind::Upper},
               {.objectName = "dbNombrePlan", .field = "NombrePlan", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbFormaPagId", .field = "CodigoPago", .label = "&Forma Pago :", .kind = EditorKind::Lookup,
                .lookup = "BuscarFormaPago", .lookupParams = {{"Alcance", constant("FV")}}, .nameField = "NombrePago",
                .upperCase = true}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbPlantilla", .message = "No se ha especificado el Código para la Plantilla de Facturación"},
                 {.objectName = "dbNombrePlan",
                  .message = "No se ha especificado el Nombre para la Plantilla de Facturación"}},
    .checks = {contractlines::paymentCheck()},
    .saveMethod = "ActualizarPlantillaFact",
    .resultName = "Plantilla",
    .gate = moduleWide(),
    .gateDisablesPage = true,
};
QUORLA_REGISTER_CATALOG_EDITOR(kEdit);

} // namespace
