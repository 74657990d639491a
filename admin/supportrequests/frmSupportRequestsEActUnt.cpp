// "Acta": the header of a new meeting minute (date, kind, modality, project, hours and
// objective). The minute's layout is asked of the server, a blank one is filled here and
// the stored minute goes back to the list as "Acta".
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kEAct{
    .formClass = "TfrmSupportRequestsEAct",
    .caption = "Acta",
    .page = " Acta ",
    .dataModule = makeSupportRequestsData,
    .keys = {"ActaId"},
    .load = {.method = "getActa", .params = {ctx("ActaId")}},
    .fields = {{.field = "FechaAct", .label = "Fecha :", .kind = EditorKind::Date},
               {.field = "TipoActa", .label = "Tipo Acta :", .kind = EditorKind::ImageCombo,
                .items = {{"9", "Seguimiento Diario"}, {"12", "Comité de Desarrollo"}, {"13", "Talento Humano"},
                          {"14", "Mesa Técnica"}}},
               {.field = "Modalidad", .label = "Modalidad :", .kind = EditorKind::ImageCombo,
                .items = {{"P", "Presencial"}, {"V", "Virtual"}}},
               {.field = "Proyecto", .label = "Proyecto :", .kind = EditorKind::Upper},
               {.field = "HoraIni", .label = "Hora Inicio :", .kind = EditorKind::Time},
               {.field = "HoraFin", .label = "Hora de Finalización :", .kind = EditorKind::Time},
               {.field = "Descripcion", .label = "Objetivo :", .kind = EditorKind::Memo}},
    // Only new minutes are made here: the layout's row is emptied and one blank row added.
    .required = {{.objectName = "dbFechaAct", .message = "No se ha especificad la fecha del Acta"},
                 {.objectName = "dbDescripcion", .message = "No se ha especificado una descripción para el Acta"}},
    .saveMethod = "ActualizarActa",
    .resultName = "Acta",
};
QUORLA_REGISTER_CATALOG_EDITOR(kEAct);

} // namespace
