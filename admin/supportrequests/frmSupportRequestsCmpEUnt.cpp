// "Compromiso": a new activity agreed in a meeting, with its responsible and the date
// it is due; the stored commitment goes back to the list as "Compromiso".
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kCmpE{
    .formClass = "TfrmSupportRequestsCmpE",
    .caption = "Compromiso",
    .page = " Compromiso ",
    .dataModule = makeSupportRequestsData,
    .keys = {"ActaId", "ItemId"},
    .load = {.method = "getCompromisoActa", .params = {ctx("ActaId"), ctx("ItemId")}},
    .fields = {{.field = "Actividad", .label = "Actividad :", .kind = EditorKind::Memo},
               {.field = "Responsable", .label = "Responsable :"},
               {.field = "FechaCmp", .label = "Compromiso :", .kind = EditorKind::Date}},
    .newDefaults = {{"ActaId", NewDefault::Key}},
    .required = {{.objectName = "dbActividad", .message = "No se ha especificado la actividad a realizar"},
                 {.objectName = "dbResponsable", .message = "No se ha especificado el nombre del responsable de la actividad"},
                 {.objectName = "dbFechaCmp",
                  .message = "No se ha especificado la fecha de compromiso para ejcutar la actividad"}},
    .saveMethod = "ActualizarActividadActa",
    .resultName = "Compromiso",
};
QUORLA_REGISTER_CATALOG_EDITOR(kCmpE);

} // namespace
