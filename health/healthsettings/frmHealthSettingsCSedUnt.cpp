// The accounting interface of a site: one income account and one order account per
// cost centre, the list of one site and the editor of one cost centre's accounts.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kCSed{
    .formClass = "TfrmHealthSettingsCSed",
    .caption = "Centros de Costo x Sede",
    .editorClass = "TfrmHealthSettingsECxS",
    .contextKeys = {"SedeId"},
    .list = {.method = "getCuentasSedexCencos", .params = {ctx("SedeId")}, .sides = {{"Sede", "tbSede"}}, .index = "CodigoProy"},
    .columns = {{.objectName = "tvDatosCodigoProy", .field = "CodigoProy", .caption = "Centro de Costo"},
                {.objectName = "tvDatosNombreProy", .field = "NombreProy", .caption = "Descripción del Cenrto de Costo"},
                {.objectName = "tvDatosCuentaIdIng", .field = "CuentaIdIng", .caption = "Cuenta Ingreso"},
                {.objectName = "tvDatosCtaIngreso", .field = "CtaIngreso", .caption = "Descripción Cuenta Ingreso"},
                {.objectName = "tvDatosCuentaIdSvr", .field = "CuentaIdSvr", .caption = "Cuenta Servicio"},
                {.objectName = "tvDatosCtaServicio", .field = "CtaServicio", .caption = "Descripción Cuenta Servicio"}},
    .editorParams = {opLine(), ctxLine("SedeId"), rowLine("ProyectoId"), rowLine("CuentaIdIng"), rowLine("CuentaIdSvr")},
    .keyFields = {"SedeId", "ProyectoId"},
    .resultName = "Cuentas",
    .gates = {{.rule = byOption("SDE"), .withheld = ActionSet(Act::All)}},
    .excelName = "Cuentas Sedes x Centros de Costo ",
    .dataModule = makeHealthSettingsData,
    .header = {{.caption = "Sede :", .value = [](CatalogListForm& f) { return f.str("tbSede", "CodigoSede"); }},
               {.caption = "Nombre :", .value = [](CatalogListForm& f) { return f.str("tbSede", "NombreSede"); }}},
};

CodeCheck cxsProyectoCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoProy");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getProyectoFind");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProy")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Código de Proyecto especificado no es válido")}};
    c.assign = {{QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")}, {QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}};
    return c;
}

CodeCheck cxsCuentaCheck(const char* object, const char* idField, const char* nameField)
{
    CodeCheck c;
    c.objectName = QString::fromUtf8(object);
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getCuentaFind");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CuentaId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("La cuenta especificada no es una cuenta válida")}};
    c.assign = {{QString::fromUtf8(idField), QStringLiteral("CuentaId")}, {QString::fromUtf8(nameField), QStringLiteral("NombreCuenta")}};
    return c;
}

const CatalogEditorSpec kECxS{
    .formClass = "TfrmHealthSettingsECxS",
    .caption = "Cuentas por Centros de Costo por Sedes",
    .page = " Cuentas por Centro de Costo ",
    .dataModule = makeHealthSettingsData,
    .keys = {"SedeId", "ProyectoId"},
    .load = {.method = "getCtaSedexCentro", .params = {ctx("SedeId"), ctx("ProyectoId")}},
    .fields = {{.objectName = "dbCodigoProy", .field = "CodigoProy", .label = "Centro de Costo :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProyecto", .nameField = "NombreProy", .upperCase = true},
               {.objectName = "dbCuentaIdIng", .field = "CuentaIdIng", .label = "Cuenta &Ingreso :", .kind = EditorKind::Lookup,
                .lookup = "BuscarCuenta", .nameField = "CtaIngreso", .upperCase = true},
               {.objectName = "dbCuentaIdSvr", .field = "CuentaIdSvr", .label = "Cuenta &Orden :", .kind = EditorKind::Lookup,
                .lookup = "BuscarCuenta", .nameField = "CtaServicio", .upperCase = true}},
    .newDefaults = {{"SedeId", NewDefault::Key}},
    .lockedOnModify = {"dbCodigoProy"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoProy", .message = "No se ha especificado el Código del Centro de Costo"},
                 {.objectName = "dbCuentaIdIng", .message = "No se ha especificado el Código de la Cuenta de Ingreso"},
                 {.objectName = "dbCuentaIdSvr", .message = "No se ha especificado el Código de la Cuenta de Orden"}},
    // Checked on leaving each box too, so an unknown code never reaches the save.
    .checks = {cxsProyectoCheck(), cxsCuentaCheck("dbCuentaIdIng", "CuentaIdIng", "CtaIngreso"),
               cxsCuentaCheck("dbCuentaIdSvr", "CuentaIdSvr", "CtaServicio")},
    // The chosen code is written into the box, whose check then runs.
    .picks = {{.objectName = "dbCodigoProy", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"},
              {.objectName = "dbCuentaIdIng", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbCuentaIdSvr", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"}},
    .saveMethod = "ActualizarCtaSedexCen",
    .resultName = "Cuentas",
    .gate = byOption("SDE"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kCSed);
QUORLA_REGISTER_CATALOG_EDITOR(kECxS);
