// The two dialogs that name a person on a request's annotation: "Asignar Responsable"
// (kind 2, the person in charge, with the days needed and the internal mark) and
// "Control de Cambios" (kind 11, who authorised a change). They new, modify or present
// for deletion one annotation and hand back the saved row.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"

namespace {
namespace personDialogs {

const QString kTextoResponsable = QStringLiteral("No se ha especificado una anotación para el responsable");

const CatalogEditorSpec kResp{
    .formClass = "TfrmSupportRequestsResp",
    .caption = "Asignar Responsable",
    .page = " Responsable ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId", "ComentarId"},
    .load = {.method = "getAnotacionSol", .params = {ctx("TicketId"), ctx("ComentarId")}, .target = "tbAnotacion",
             .sides = {{"Solicitud", "tbSolicitud"}}},
    // The person's name is shown under the box.
    .fields = {{.field = "CodigoUsr", .label = "Responsable :", .kind = EditorKind::Lookup, .lookup = "BuscarUsuario",
                .upperCase = true},
               {.field = "NombreUsr", .kind = EditorKind::Display},
               {.field = "Descripcion", .label = "Anotación :", .kind = EditorKind::Memo},
               {.field = "Tiempo", .label = "Tiempo :", .kind = EditorKind::Calc, .format = "0.00",
                .unit = "(Dias requeridos para entregar solución)"},
               {.field = "Publico", .label = "Anotación Interna (Solo disponible para los responsables de la Atención)",
                .kind = EditorKind::CheckInverted}},
    .newDefaults = {{"TicketId", NewDefault::Key}, {"TipoNovId", 2}, {"Publico", "S"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoUsr", .message = "No se ha especificad la persona responsable de la Atención de la Solicitud"},
                 {.objectName = "dbDescripcion", .message = kTextoResponsable}},
    .checks = {supportUserCheck(QStringLiteral("dbCodigoUsr"), QStringLiteral("EjecutaId"), false)},
    .saveMethod = "ActualizarAnotacionSol",
    .resultName = "Anotacion",
    .extraChecks = [](CatalogEditorForm& AForm) { refuseNegativeTime(AForm); },
};
QUORLA_REGISTER_CATALOG_EDITOR(kResp);

const CatalogEditorSpec kCamb{
    .formClass = "TfrmSupportRequestsCamb",
    .caption = "Control de Cambios",
    .page = " Control de Cambios ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId", "ComentarId"},
    .load = {.method = "getAnotacionSol", .params = {ctx("TicketId"), ctx("ComentarId")}, .target = "tbAnotacion",
             .sides = {{"Solicitud", "tbSolicitud"}}},
    // The person's name is shown under the box.
    .fields = {{.field = "CodigoUsr", .label = "Autorizado :", .kind = EditorKind::Lookup, .lookup = "BuscarUsuario",
                .upperCase = true},
               {.field = "NombreUsr", .kind = EditorKind::Display},
               {.field = "Descripcion", .label = "Anotación :", .kind = EditorKind::Memo}},
    .newDefaults = {{"TicketId", NewDefault::Key}, {"TipoNovId", 11}, {"Publico", "S"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoUsr", .message = "No se ha especificad la persona responsable de la Atención del PQRSF"},
                 {.objectName = "dbDescripcion", .message = kTextoResponsable}},
    .checks = {supportUserCheck(QStringLiteral("dbCodigoUsr"), QStringLiteral("EjecutaId"), false)},
    .saveMethod = "ActualizarAnotacionSol",
    .resultName = "Anotacion",
};
QUORLA_REGISTER_CATALOG_EDITOR(kCamb);

} // namespace personDialogs
} // namespace
