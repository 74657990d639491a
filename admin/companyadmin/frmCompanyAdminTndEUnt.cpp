// The editor of one online store: its name and whether it is available. The server gives
// the store its id and registration date on creation; the store's files are kept from the
// list. Without MOD on the stores' program the store is only read: Accept is off.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"

namespace {

const CatalogEditorSpec kTndE{
    .formClass = "TfrmCompanyAdminTndE",
    .caption = "Tienda en Línea",
    .page = " Tienda ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmCompanyAdmin(o); },
    .keys = {"TiendaId"},
    .load = {.method = "getTienda", .params = {ctx("TiendaId")}, .cls = "TInventar"},
    .fields = {{.field = "TiendaId", .label = "Tienda :", .kind = EditorKind::Display},
               {.field = "NombreEmpr", .label = "&Nombre de la Tienda :", .kind = EditorKind::Upper},
               {.field = "Estado",
                .label = "&Estado :",
                .kind = EditorKind::ImageCombo,
                .items = {{"AC", "Disponible"}, {"SU", "NO Disponible"}}}},
    // A new store is opened with the focused store's id: it starts from 0.
    .newDefaults = {{"TiendaId", 0}, {"Estado", "AC"}},
    .required = {{.objectName = "dbNombreEmpr", .message = "No se ha especificado el Nombre de la Tienda"},
                 {.objectName = "dbEstado", .message = "No se ha especificado el Estado de la Tienda"}},
    .saveMethod = "ActualizarTienda",
    .saveClass = "TInventar",
    .resultName = "Param",
    .gate = fixedRule(QString::fromLatin1(kOnlineStoreProgram), QStringLiteral("MOD")),
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kTndE);
