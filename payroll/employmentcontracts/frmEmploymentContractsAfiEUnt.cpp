// "Afiliación": one affiliation of a contract: the entity, looked up by its code among
// every fund type (the affiliation takes the entity's type), and the affiliation date.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"

namespace {

const CatalogEditorSpec kAfiE{
    .formClass = "TfrmEmploymentContractsAfiE",
    .caption = "Afiliación",
    .page = " Afiliación ",
    .dataModule = makeEmploymentContractsData,
    .keys = {"ContratoId", "NovedadId"},
    .load = {.method = "getAfiliacionCont", .params = {ctx("NovedadId")}},
    .fields = {{.objectName = "dbCodigoFdo", .field = "CodigoFdo", .label = "Entidad :", .kind = EditorKind::Lookup,
                .lookup = "BuscarFondo", .lookupParams = {{"TipoFondo", constant("")}}, .nameField = "NombreFdo",
                .upperCase = true},
               {.objectName = "dbTipoFondo", .field = "TipoFondo", .label = "Tipo :", .kind = EditorKind::Display},
               {.objectName = "dbFechaIni", .field = "FechaIni", .label = "Fecha Afiliación :", .kind = EditorKind::Date}},
    .newDefaults = {{"ContratoId", NewDefault::Key}},
    .required = {{.objectName = "dbFechaIni", .message = "No se ha especificado la fecha de Afiliación"},
                 {.objectName = "dbCodigoFdo", .message = "No se ha especificado la Entidad a la cual se hace la Afiliación"}},
    .checks = {{.objectName = "dbCodigoFdo", .cls = "TNomina", .method = "getFondoXCodigo",
                .params = {{.src = CodeCheckParam::Const, .name = "TipoFondo", .value = ""},
                           {.src = CodeCheckParam::Text, .name = "CodigoFdo"}},
                .preClear = {"FondoId"}, .clearWhenEmpty = true, .clearToZero = true,
                .refusals = {{.kind = CodeRefusal::NoRow,
                              .message = "El Código especificado no corresponde a una Administradora de Seguridad "
                                         "Social registrada"}},
                .assign = {{"FondoId", "FondoId"}, {"NombreFdo", "NombreFdo"}, {"TipoFondo", "TipoFondo"}},
                .tagField = "FondoId"}},
    .saveMethod = "ActualizarAfiliacionCont",
    .resultName = "Afiliacion",
    .gate = fixedRule(kEmploymentContractsLibrary, "MOD"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kAfiE);
