// "Empresa": one tenant company of the installation created, modified or deleted as a
// record; the server creates, changes or drops its database. The database name is fixed
// once the company exists.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"

namespace {

const CatalogEditorSpec kEdit{
    .formClass = "TfrmCompanyAdminEdit",
    .caption = "Empresa",
    .page = " Empresa ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmCompanyAdmin(o); },
    .keys = {"EmpresaId"},
    .load = {.method = "getEmpresaModulos4", .params = {ctx("EmpresaId")}, .target = "tbEmpresa", .cls = "TConsole"},
    .fields = {{.field = "NumeroNit", .label = "&Identificación :", .kind = EditorKind::Upper, .mask = "\\d+"},
               {.field = "NombreEmpr", .label = "&Razón Social :", .kind = EditorKind::Upper},
               {.field = "Direccion", .label = "&Dirección :", .kind = EditorKind::Upper, .mask = "[a-zA-Z' '0-9]+"},
               {.field = "InicioOper", .label = "Inicio O&peración :", .kind = EditorKind::Date},
               {.field = "InicioNIIF", .label = "Inicio NIIF :", .kind = EditorKind::Date},
               {.field = "Pagina", .label = "Página &WEB :"},
               {.field = "NombreDB", .label = "Nombre Base de Datos :", .mask = "[a-zA-Z0-9_]+"}},
    .newDefaults = {{"EmprBase", 1}, {"Estado", "AC"}},
    .lockedOnModify = {"dbNombreDB"},
    .required = {{.objectName = "dbNumeroNit", .message = "No se ha especificado Número de Identificación"},
                 {.objectName = "dbNombreEmpr", .message = "No se ha especificado el Nombre de la Empresa"},
                 {.objectName = "dbDireccion", .message = "No se ha especificado la Dirección de la Empresa"},
                 {.objectName = "dbInicioOper", .message = "No se ha especificado la Fecha de Inicio de Operaciones de la Empresa"}},
    .saveMethod = "ActualizarEmpresa4",
    .saveClass = "TConsole",
    .resultName = "Empresa",
    // Without MOD the company is only read: Accept is off.
    .gate = fixedRule(QString::fromLatin1(kCompanyAdminLibrary), QStringLiteral("MOD")),
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kEdit);
