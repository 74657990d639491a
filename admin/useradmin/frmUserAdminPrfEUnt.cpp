// The profile editor ("Perfil"): code, name and description of a profile; the code stays
// editable on a saved profile. Opened by the profile list with the operation and the
// focused profile; hands back the saved record as "Perfil".
#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kPerfilEdit{
    .formClass = "TfrmUserAdminPrfE",
    .caption = "Perfil",
    .page = " Perfil ",
    .dataModule = makeUserAdminData,
    .keys = {"PerfilId"},
    .load = {.method = "getPerfil", .params = {ctx("PerfilId")}, .target = "tbPerfil"},
    .fields = {{.objectName = "dbCodigoPrf", .field = "CodigoPrf", .label = "&Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombrePrf", .field = "NombrePrf", .label = "&Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoPrf", .message = "No se ha especificado el Código del Perfil"},
                 {.objectName = "dbNombrePrf", .message = "No se ha especificado el Nombre del Perfil"}},
    .saveMethod = "ActualizarPerfil",
    .resultName = "Perfil",
    .afterLoad = [](CatalogEditorForm& f) { f.requireControl(QStringLiteral("dbNombrePrf"))->setFixedWidth(400); },
};

QUORLA_REGISTER_CATALOG_EDITOR(kPerfilEdit);

} // namespace
