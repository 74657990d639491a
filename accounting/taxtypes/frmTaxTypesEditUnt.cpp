// The tax type editor ("Impuesto"): its code, name and description.
#include "accounting/taxtypes/dmTaxTypesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kEdit{
    .formClass = "TfrmTaxTypesEdit",
    .caption = "Impuesto",
    .page = " Impuesto ",
    .dataModule = makeTaxTypesData,
    .keys = {{"ImpuestoId", EditorKey::Str}},
    .load = {.method = "getTipoImpuesto", .params = {ctx("ImpuestoId")}},
    .fields = {{.field = "ImpuestoId", .label = "&Impuesto :", .kind = EditorKind::Upper},
               {.field = "NombreTImp", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .lockedOnModify = {"dbImpuestoId"},
    .required = {{.objectName = "dbImpuestoId", .message = "No se ha especificado el Código para el Impuesto"},
                 {.objectName = "dbNombreTImp", .message = "No se ha especificado el Nombre para el Impuesto"}},
    .saveMethod = "ActualizarImpuesto",
    .resultName = "Impuesto",
};
QUORLA_REGISTER_CATALOG_EDITOR(kEdit);

} // namespace
