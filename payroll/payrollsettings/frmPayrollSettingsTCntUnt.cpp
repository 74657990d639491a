// Contract types and the documents an employee hands in for each: the types list (from
// the server, not edited here), the documents list of one type, opened as a further tab,
// and the document editor.
//
// The three forms ask one right: option "TCN" on "PAYROLLSETTINGS.BPL" below server
// "4.0", "MOD" on "PAYROLLSETTINGSTCN" from it; that program is also the library the
// documents list and its editor are opened under, so the shell's "RUN" follows it.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "payroll/payrollsettings/dmPayrollSettingsUnt.h"

namespace {

const PermissionRule kTipoContrato = byOption("TCN");

const CatalogListSpec kTCnt{
    .formClass = "TfrmPayrollSettingsTCnt",
    .caption = "Tipos de Contratos",
    .list = {.method = "getTiposContratos", .index = "TipoContId"},
    .columns = {{.field = "TipoContId", .caption = "Id"}, {.field = "NombreCont", .caption = "Nombre del Contrato"}},
    .gates = {{.rule = kTipoContrato, .withheld = ActionSet(0, {"acDocumentos"})}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .details = {{.name = "acDocumentos",
                 .caption = "Documentos",
                 .formClass = "TfrmPayrollSettingsTCnD",
                 .params = {rowLine("TipoContId", "TipoContId", "0")},
                 .withFinish = false,
                 .libraryFromRule = kTipoContrato}},
    .dataModule = makePayrollSettingsData,
};

// The reply's "result" is the contract type; its documents come as "Documentos".
const CatalogListSpec kTCnD{
    .formClass = "TfrmPayrollSettingsTCnD",
    .caption = "Documentos de Vinculación",
    .editorClass = "TfrmPayrollSettingsTCnE",
    .contextKeys = {"TipoContId"},
    .list = {.method = "getDocumentosXTipoCnt",
             .params = {ctx("TipoContId")},
             .reply = "Documentos",
             .sides = {{"result", "tbDetalle"}}},
    .columns = {{.field = "NombreDoc", .caption = "Documento"},
                {.field = "Requerido", .caption = "Requerido", .valueMap = {{"S", "SI"}}},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("DocumenId", "DocumenId", "0"), ctxLine("TipoContId")},
    .keyFields = {"DocumenId"},
    .resultName = "Documento",
    .editorLibraryFromRule = kTipoContrato,
    .gates = {{.rule = kTipoContrato, .withheld = Act::All}},
    .gatesAfterLoad = true,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Documentos_Vinculación",
    .dataModule = makePayrollSettingsData,
    .header = {{.caption = "Tipo Contrato :",
                .value = [](CatalogListForm& f) { return f.str("tbDetalle", "NombreCont"); }}},
};

const CatalogEditorSpec kTCnE{
    .formClass = "TfrmPayrollSettingsTCnE",
    .caption = "Documento de Vinculación",
    .page = "Documento de Vinculación",
    .dataModule = makePayrollSettingsData,
    .keys = {"TipoContId", "DocumenId"},
    .load = {.method = "getDocumentoXTipoCnt", .params = {ctx("TipoContId"), ctx("DocumenId")}},
    .fields = {{.field = "CodigoDoc", .label = "Codigo :"},
               {.field = "NombreDoc", .label = "Documento :"},
               {.field = "Requerido", .label = "Documento Requerido", .kind = EditorKind::Check},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"TipoContId", NewDefault::Key}, {"DocumenId", 0}, {"Requerido", "S"}},
    // The code and the name go as typed: the server decides on them.
    .saveMethod = "ActualizarDocuXTipoCnt",
    .resultName = "Documento",
    .gate = kTipoContrato,
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kTCnt);
QUORLA_REGISTER_CATALOG_LIST(kTCnD);
QUORLA_REGISTER_CATALOG_EDITOR(kTCnE);
