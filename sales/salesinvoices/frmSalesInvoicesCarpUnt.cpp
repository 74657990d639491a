// " Mapa Restaurante ": the record of one restaurant map (code, name, description). A new
// map hangs from the map that was current in the list.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

namespace {

const CatalogEditorSpec kCarp{
    .formClass = "TfrmSalesInvoicesCarp",
    .caption = " Mapa Restaurante ",
    .page = " Mapa Restaurante ",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmSalesInvoices(AOwner); },
    .keys = {{"CarpetaId", EditorKey::Str}},
    .load = {.method = "getMapaRestaurante", .params = {ctx("CarpetaId")}, .cls = "TInventar"},
    .fields = {{.objectName = "dbCodigoCar", .field = "CodigoCar", .label = "&Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreCar", .field = "NombreCar", .label = "&Nombre del Mapa / Ubicación :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"PadreId", NewDefault::Key, "CarpetaId"}},
    .required = {{.objectName = "dbCodigoCar", .message = "No se ha especificado código para la Sección / Departamento"},
                 {.objectName = "dbNombreCar", .message = "No se ha especificado nombre de la Sección / Departamento"}},
    .saveMethod = "ActualizarMapaRestaurante",
    .saveClass = "TInventar",
    .resultName = "Carpeta",
};
QUORLA_REGISTER_CATALOG_EDITOR(kCarp);

} // namespace
