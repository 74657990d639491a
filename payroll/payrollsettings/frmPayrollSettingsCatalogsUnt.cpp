// The seven small payroll catalogues, each a list and its editor: banks, absence reasons,
// work centres, economic activities for occupational risks, retirement causes, employment
// types of Law 785 of 2005 and the signatures authorised on clearance certificates.
//
// Rights: banks, absence reasons and retirement causes ask their option code on
// "PAYROLLSETTINGS.BPL" below server "4.0" and "MOD" on their own program from it (banks:
// "PAYROLLSETTINGSBAN", or the one the "MODULO" line names for the list); work centres,
// activities and signatures always ask "MOD" on their program; employment types ask nothing.
// A list without the right keeps Edit, whose editor then opens read only.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "payroll/common/PayrollChecks.h"
#include "payroll/payrollsettings/dmPayrollSettingsUnt.h"

namespace {

const ActionSet kNewDelete(Act::New | Act::Delete);

// Natures of an absence, in the order they are offered.
const ValueList kNaturalezas{{"1", "Enfermedad General (100%)"},
                             {"6", "Enfermedad General (67%)"},
                             {"7", "Enfermedad General (50%)"},
                             {"2", "Licencia Maternidad / Paternidad"},
                             {"5", "Licencia Parental Flexible Tiempo parcial"},
                             {"3", "Accidente de Trabajo"},
                             {"4", "Enfermedad Profesional"},
                             {"10", "Licencia Remunerada"},
                             {"11", "Licencia no Remunerada"},
                             {"12", "Ausencia Manejo Interno Empresa"}};

StringPairs pairsOf(const ValueList& AItems)
{
    QList<StringPair> out;
    for (const ValueItem& i : AItems)
        out.append({i.value, i.description});
    return out;
}

// ---------------------------------------------------------------- banks

const CatalogListSpec kBanc{
    .formClass = "TfrmPayrollSettingsBanc",
    .caption = "Bancos",
    .editorClass = "TfrmPayrollSettingsBanE",
    .list = {.method = "getBancos", .index = "BancoId"},
    .columns = {{.field = "BancoId", .caption = "Id", .hidden = true},
                {.field = "CodigoBco", .caption = "Banco"},
                {.field = "NombreBco", .caption = "Nombre del Banco"}},
    .editorParams = {opLine(), rowLine("BancoId", "BancoId", "0")},
    .keyFields = {"BancoId"},
    .resultName = "Banco",
    .gates = {{.rule = byOption("BCO", {}, "BAN"), .withheld = kNewDelete}},
    .suffixParam = "MODULO",
    .addMenu = true,
    .barTitle = "Menú Principal",
    .dataModule = makePayrollSettingsData,
};

const CatalogEditorSpec kBanE{
    .formClass = "TfrmPayrollSettingsBanE",
    .caption = "Banco",
    .page = "Banco",
    .dataModule = makePayrollSettingsData,
    .keys = {"BancoId"},
    .load = {.method = "getBanco", .params = {ctx("BancoId")}},
    .fields = {{.field = "CodigoBco", .label = "Codigo :"}, {.field = "NombreBco", .label = "Nombre :"}},
    .newDefaults = {{"BancoId", 0}},
    .required = {{.objectName = "dbCodigoBco", .message = "No se ha especificado el Codigo para el banco"},
                 {.objectName = "dbNombreBco", .message = "No se ha especificado el Nombre para el banco"}},
    .saveMethod = "ActualizarBanco",
    .resultName = "Banco",
    // The editor never reads "MODULO": from "4.0" it asks on "PAYROLLSETTINGSBAN".
    .gate = byOption("BCO", {}, "BAN"),
    .gateDisablesPage = true,
};

// ---------------------------------------------------------------- absence reasons

const CatalogListSpec kAusc{
    .formClass = "TfrmPayrollSettingsAusc",
    .caption = "Motivos Ausencia",
    .editorClass = "TfrmPayrollSettingsAusE",
    .list = {.method = "getTiposAusencia", .index = "CodigoAus"},
    .columns = {{.field = "CodigoAus", .caption = "Motivo"},
                {.field = "NombreAus", .caption = "Nombre del Motivo de Ausencia"},
                {.field = "Naturaleza", .caption = "Tipo Ausencia", .valueMap = pairsOf(kNaturalezas)},
                {.field = "IndLaboral", .caption = "Afecta", .valueMap = {{"S", "Si"}}},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("TipoAusId", "TipoAusId", "0")},
    .keyFields = {"TipoAusId"},
    .resultName = "Ausencia",
    .gates = {{.rule = byOption("AUS"), .withheld = kNewDelete}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .dataModule = makePayrollSettingsData,
};

const CatalogEditorSpec kAusE{
    .formClass = "TfrmPayrollSettingsAusE",
    .caption = "Motivo de Ausencia",
    .page = "Motivo de Ausencia",
    .dataModule = makePayrollSettingsData,
    .keys = {"TipoAusId"},
    .load = {.method = "getTipoAusencia", .params = {ctx("TipoAusId")}},
    .fields = {{.field = "CodigoAus", .label = "Código :", .kind = EditorKind::Upper},
               {.field = "NombreAus", .label = "Nombre :"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "Naturaleza", .label = "Naturaleza :", .kind = EditorKind::ImageCombo, .items = kNaturalezas},
               {.field = "IndLaboral", .label = "Afecta (Descuenta) dias laborados para Liquidación de Nómina",
                .kind = EditorKind::Check}},
    .newDefaults = {{"TipoAusId", 0}, {"IndLaboral", "S"}},
    .required = {{.objectName = "dbCodigoAus", .message = "No se ha especificado el Código para el Motivo de Ausencia"},
                 {.objectName = "dbNombreAus", .message = "No se ha especificado el Nombre para la Motivo de Ausencia"}},
    .saveMethod = "ActualizarTipoAus",
    .resultName = "Ausencia",
    .gate = byOption("AUS"),
    .gateDisablesPage = true,
};

// ---------------------------------------------------------------- work centres

const CatalogListSpec kCent{
    .formClass = "TfrmPayrollSettingsCent",
    .caption = "Centro de Trabajo",
    .editorClass = "TfrmPayrollSettingsCenE",
    .list = {.method = "getCentros", .index = "CentroTId"},
    .columns = {{.field = "CodigoCen", .caption = "Código"},
                {.field = "NombreCen", .caption = "Nombre del Centro"},
                {.field = "CiuuRlId", .caption = "Ciuu R.L."},
                {.field = "NombreAct", .caption = "Nombre de la Actividad"}},
    .editorParams = {opLine(), rowLine("CentroTId", "CentroTId", "0")},
    .keyFields = {"CentroTId"},
    .resultName = "Centros",
    .gates = {{.rule = fixedRule("PAYROLLSETTINGSCEN", "MOD"), .withheld = kNewDelete}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Centros_Trabajo",
    .pick = {.supported = true, .resultField = "CentroTId"},
    .dataModule = makePayrollSettingsData,
};

const CatalogEditorSpec kCenE{
    .formClass = "TfrmPayrollSettingsCenE",
    .caption = "Centro de Trabajo",
    .page = "Centro de Trabajo",
    .dataModule = makePayrollSettingsData,
    .keys = {"CentroTId"},
    .load = {.method = "getCentro", .params = {ctx("CentroTId")}},
    .fields = {{.field = "CodigoCen", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreCen", .label = "&Nombre :"},
               {.field = "CiuuRlId", .label = "&Actividad CIIU :", .kind = EditorKind::Lookup, .lookup = "BuscarCiuuRl",
                .nameField = "NombreAct", .upperCase = true}},
    .newDefaults = {{"CentroTId", 0}},
    .lockedOnModify = {"dbCodigoCen"},
    .required = {{.objectName = "dbCodigoCen", .message = "No se ha especificado un Código para el Centro"},
                 {.objectName = "dbNombreCen", .message = "No se ha especificado un Nombre para el Centro"},
                 {.objectName = "dbCiuuRlId", .message = "No se ha especificado una Actividad para el Centro"}},
    .checks = {activityCheck("dbCiuuRlId")},
    .picks = {{.objectName = "dbCiuuRlId", .library = kPayrollSettingsBpl, .cls = "TfrmPayrollSettingsCiid"}},
    .saveMethod = "ActualizarCentro",
    .resultName = "Centros",
    .gate = fixedRule("PAYROLLSETTINGSCEN", "MOD"),
    .gateDisablesPage = true,
};

// ---------------------------------------------------------------- occupational-risk activities

const CatalogListSpec kCiid{
    .formClass = "TfrmPayrollSettingsCiid",
    .caption = "Actividades económica para el Sistema General de Riesgos Laborales",
    .editorClass = "TfrmPayrollSettingsCiiE",
    .list = {.method = "getCiuuRls", .index = "CiuuRlId"},
    .columns = {{.field = "CiuuRlId", .caption = "Actividad"}, {.field = "NombreAct", .caption = "Nombre de la Actividad"}},
    .editorParams = {opLine(), rowLine("CiuuRlId")},
    .keyFields = {"CiuuRlId"},
    .resultName = "CiiuRl",
    .gates = {{.rule = fixedRule("PAYROLLSETTINGSCII", "MOD"), .withheld = kNewDelete}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "CiuuRl",
    .pick = {.supported = true, .resultField = "CiuuRlId"},
    .dataModule = makePayrollSettingsData,
};

const CatalogEditorSpec kCiiE{
    .formClass = "TfrmPayrollSettingsCiiE",
    .caption = "Actividad económica para el Sistema General de Riesgos Laborales",
    .page = "Actividad económica",
    .dataModule = makePayrollSettingsData,
    .keys = {{"CiuuRlId", EditorKey::Str}},
    .load = {.method = "getCiuuRl", .params = {ctx("CiuuRlId")}},
    .fields = {{.field = "CiuuRlId", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreAct", .label = "&Nombre :", .kind = EditorKind::Memo}},
    .lockedOnModify = {"dbCiuuRlId"},
    .required = {{.objectName = "dbCiuuRlId", .message = "No se ha especificado un Código para la Actividad"},
                 {.objectName = "dbNombreAct", .message = "No se ha especificado un Nombre para la Actividad"}},
    .saveMethod = "ActualizarCiuuRlId",
    .resultName = "CiiuRl",
    .gate = fixedRule("PAYROLLSETTINGSCII", "MOD"),
    .gateDisablesPage = true,
};

// ---------------------------------------------------------------- retirement causes

const CatalogListSpec kCRet{
    .formClass = "TfrmPayrollSettingsCRet",
    .caption = "Causales de Retiro",
    .editorClass = "TfrmPayrollSettingsCRtE",
    .list = {.method = "getCausalesRetiro", .index = "CodigoRet"},
    .columns = {{.field = "CodigoRet", .caption = "Motivo"},
                {.field = "NombreRet", .caption = "Nombre Causal de Retiro"},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("CausalId", "CausalId", "0")},
    .keyFields = {"CausalId"},
    .resultName = "Causal",
    .gates = {{.rule = byOption("RET"), .withheld = kNewDelete}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Causales Retiro",
    .dataModule = makePayrollSettingsData,
};

const CatalogEditorSpec kCRtE{
    .formClass = "TfrmPayrollSettingsCRtE",
    .caption = "Causal de Retiro",
    .page = "Causal de Retiro",
    .dataModule = makePayrollSettingsData,
    .keys = {"CausalId"},
    .load = {.method = "getCausalRetiro", .params = {ctx("CausalId")}},
    .fields = {{.field = "CodigoRet", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreRet", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"CausalId", 0}},
    .required = {{.objectName = "dbCodigoRet", .message = "No se ha especificado el Código para la causal de Retiro"},
                 {.objectName = "dbNombreRet", .message = "No se ha especificado el Nombre para la causal de Retiro"}},
    .saveMethod = "ActualizarCausalRetiro",
    .resultName = "Causal",
    .gate = byOption("RET"),
    .gateDisablesPage = true,
};

// ---------------------------------------------------------------- employment types (Law 785 of 2005)

// No right is asked here: the menu's "RUN" gates the forms and the server authorises the update.
const CatalogListSpec kEmpV{
    .formClass = "TfrmPayrollSettingsEmpV",
    .caption = "Empleos Ley 785 / 2005",
    .library = "PAYROLLSETTINGSEMP",
    .editorClass = "TfrmPayrollSettingsEmpE",
    .list = {.method = "getEmpleos785", .index = "CodigoEmp"},
    .columns = {{.field = "CodigoEmp", .caption = "Código"},
                {.field = "NombreEmp", .caption = "Nombre "},
                {.field = "NivelEmp",
                 .caption = "Nivel",
                 .valueMap = {{"0", "Directivo"}, {"1", "Asesor"}, {"2", "Profesional"}, {"3", "Técnico"},
                              {"4", "Asistencial"}}}},
    .editorParams = {opLine(), rowLine("CodigoEmp")},
    .keyFields = {"CodigoEmp"},
    .resultName = "Empleo",
    .reloadAfterEdit = true,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .dataModule = makePayrollSettingsData,
};

const CatalogEditorSpec kEmpE{
    .formClass = "TfrmPayrollSettingsEmpE",
    .caption = "Empleo Ley 785 / 2005",
    .page = "Empleo Ley 785 / 2005",
    .dataModule = makePayrollSettingsData,
    .keys = {{"CodigoEmp", EditorKey::Str}},
    .load = {.method = "getEmpleo785", .params = {ctx("CodigoEmp")}},
    .fields = {{.field = "CodigoEmp", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreEmp", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .insertNew = true,
    .captionOnNew = true,
    .lockedOnModify = {"dbCodigoEmp"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoEmp", .message = "No se ha especificado el Codigo"},
                 {.objectName = "dbNombreEmp", .message = "No se ha especificado La descripción del Empleo"}},
    .saveMethod = "ActualizarEmpleo",
    .resultName = "Empleo",
};

// ---------------------------------------------------------------- clearance signatures

const CatalogListSpec kFirm{
    .formClass = "TfrmPayrollSettingsFirm",
    .caption = "Firmas de Paz y Salvo",
    .editorClass = "TfrmPayrollSettingsFirE",
    .list = {.method = "getFirmasRetiro"},   // kept in the server's order
    .columns = {{.field = "Cargo", .caption = "Area de la Empresa"},
                {.field = "CodigoUsr", .caption = "Usuario Firma"},
                {.field = "NombreUsr", .caption = "Nombre Usuario que Firma"}},
    .editorParams = {opLine(), rowLine("RegistroId", "RegistroId", "0")},
    .keyFields = {"RegistroId"},
    .resultName = "Registro",
    .gates = {{.rule = fixedRule("PAYROLLSETTINGSFRM", "MOD"), .withheld = kNewDelete}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Firmas autrizadas",
    .dataModule = makePayrollSettingsData,
};

const CatalogEditorSpec kFirE{
    .formClass = "TfrmPayrollSettingsFirE",
    .caption = "Firma Autorizada",
    .page = "Firma Autorizada",
    .dataModule = makePayrollSettingsData,
    .keys = {"RegistroId"},
    .load = {.method = "getFirmante", .params = {ctx("RegistroId")}},
    .fields = {{.field = "Cargo", .label = "Area :", .kind = EditorKind::Upper},
               {.field = "CodigoUsr", .label = "Usuario :", .kind = EditorKind::Lookup, .lookup = "BuscarUsuario",
                .nameField = "NombreUsr"}},
    .newDefaults = {{"RegistroId", 0}},
    .required = {{.objectName = "dbCargo", .message = "No se ha especificado el Area que debe firmar el Paz y Salvo"},
                 {.objectName = "dbCodigoUsr", .message = "No se ha especificado el Usuario que firma el paz y salvo"}},
    .checks = {userCheck("dbCodigoUsr")},
    .saveMethod = "ActualizarFirmante",
    .resultName = "Registro",
    .gate = fixedRule("PAYROLLSETTINGSFRM", "MOD"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kBanc);
QUORLA_REGISTER_CATALOG_EDITOR(kBanE);
QUORLA_REGISTER_CATALOG_LIST(kAusc);
QUORLA_REGISTER_CATALOG_EDITOR(kAusE);
QUORLA_REGISTER_CATALOG_LIST(kCent);
QUORLA_REGISTER_CATALOG_EDITOR(kCenE);
QUORLA_REGISTER_CATALOG_LIST(kCiid);
QUORLA_REGISTER_CATALOG_EDITOR(kCiiE);
QUORLA_REGISTER_CATALOG_LIST(kCRet);
QUORLA_REGISTER_CATALOG_EDITOR(kCRtE);
QUORLA_REGISTER_CATALOG_LIST(kEmpV);
QUORLA_REGISTER_CATALOG_EDITOR(kEmpE);
QUORLA_REGISTER_CATALOG_LIST(kFirm);
QUORLA_REGISTER_CATALOG_EDITOR(kFirE);
