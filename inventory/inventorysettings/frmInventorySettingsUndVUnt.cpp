// Units of measure ("Unidades", each with its code for electronic invoices) and production
// units ("Unidades de Producción", with the moment their procedures are invoiced): the
// lists, also pick lists ("RETURN=SI"), and their editors.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

namespace {

// The unit pick list: Enter and Tab choose, Ctrl+Enter opens the unit, and the chosen
// code is added to the opener's results without clearing them. Without the right only
// "Nuevo" and "Eliminar" go: the editor refuses a change itself.
const CatalogListSpec kUndV{
    .formClass = "TfrmInventorySettingsUndV",
    .caption = "Unidades",
    .editorClass = "TfrmInventorySettingsUndE",
    .list = {.method = "getUnidades", .index = "UnidadId"},
    .columns = {{.field = "UnidadId", .caption = "Unidad", .filtering = false},
                {.field = "NombreUnidad", .caption = "Nombre de la Unidad", .filtering = false},
                {.field = "UnitCode", .caption = "F.E. DIAN", .filtering = false}},
    .editorParams = {opLine(), rowLine("UnidadId")},
    .keyFields = {"UnidadId"},
    .resultName = "Unidad",
    .gates = {{.rule = byOption("UND"), .withheld = Act::New | Act::Delete}},
    .barTitle = "Menú Principal",
    .excelName = "Unidades",
    .pick = {.supported = true,
             .resultField = "UnidadId",
             .selectKey = QKeySequence(Qt::Key_Return),
             .alsoSelectKey = QKeySequence(Qt::Key_Tab),
             .keepResults = true},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Unidad", "Modificar Unidad", "Eliminar Unidad", "Seleccionar Unidad"},
};

// Without the right of the units the record shows on a disabled page and cannot be saved.
const CatalogEditorSpec kUndE{
    .formClass = "TfrmInventorySettingsUndE",
    .caption = "Unidad",
    .page = "Unidad",
    .dataModule = makeInventorySettingsData,
    .keys = {{"UnidadId", EditorKey::Str}},
    .load = {.method = "getUnidad", .params = {ctx("UnidadId")}},
    .fields = {{.field = "UnidadId", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreUnidad", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "UnitCode", .label = "Tipo DIAN :", .kind = EditorKind::Upper}},
    .lockedOnModify = {"dbUnidadId"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbUnidadId", .message = "No se ha especificado el Código de la Unidad"},
                 {.objectName = "dbNombreUnidad", .message = "No se ha especificado el Nombre de la Unidad"},
                 {.objectName = "dbUnitCode",
                  .message = "No se ha especificado el Tipo DIAN (código para la factura electrónica) de la Unidad"}},
    .saveMethod = "ActualizarUnidad",
    .resultName = "Unidad",
    .gate = byOption("UND"),
    .gateDisablesPage = true,
};

// When the procedures of a production unit are invoiced (IndFactura).
const QString kAlOrdenar = QStringLiteral("Al momento de Ordenar el Procedimiento");
const QString kAlCapturar = QStringLiteral("Al momento de Capturar Resultados del Procedimiento");

// The server's order is kept (no index); the pick list returns the id as text.
const CatalogListSpec kUprv{
    .formClass = "TfrmInventorySettingsUprv",
    .caption = "Unidades de Producción",
    .editorClass = "TfrmInventorySettingsUprM",
    .list = {.method = "getUnidadesProd"},
    .columns = {{.field = "CodigoGrp", .caption = "Código", .filtering = false},
                {.field = "NombreGrp", .caption = "Nombre Unidad Producción"},
                {.field = "IndFactura",
                 .caption = "Facturación",
                 .valueMap = {{"1", kAlOrdenar}, {"2", kAlCapturar}}}},
    .editorParams = {opLine(), rowLine("GrupoId")},
    .keyFields = {"GrupoId"},
    .resultName = "UnidadProd",
    .gates = {{.rule = byOption("UPR"), .withheld = Act::All}},
    .barTitle = "Menú Principal",
    .excelName = "Unidades de Producción",
    .pick = {.supported = true, .resultField = "GrupoId"},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Unidad de Producción", "Modificar Unidad de Producción", "Eliminar Unidad de Producción",
              "Seleccionar Unidad de Producción"},
};

const CatalogEditorSpec kUprM{
    .formClass = "TfrmInventorySettingsUprM",
    .caption = "Unidad de Producción",
    .page = " Unidad de Producción ",
    .dataModule = makeInventorySettingsData,
    .keys = {"GrupoId"},
    .load = {.method = "getUnidadProdId", .params = {ctx("GrupoId")}},
    .fields = {{.field = "CodigoGrp", .label = "&Código :"},
               {.field = "IndEspecial", .label = "Aplica para Especialidades", .kind = EditorKind::Check, .beside = true},
               {.field = "NombreGrp", .label = "&Nombre :"},
               {.field = "IndFactura", .label = "&Facturar :", .kind = EditorKind::ImageCombo, .items = {{"1", kAlOrdenar}, {"2", kAlCapturar}}}},
    .newDefaults = {{"IndEspecial", "N"}, {"IndFactura", 1}},
    .lockedOnModify = {"dbCodigoGrp"},
    .required = {{.objectName = "dbCodigoGrp", .message = "No se ha especificado el Código"},
                 {.objectName = "dbNombreGrp", .message = "No se ha especificado el Nombre"},
                 {.objectName = "dbIndFactura",
                  .message = "No se ha especificado cuándo se Facturan los procedimientos de la Unidad de Producción"}},
    .saveMethod = "ActualizarUnidadProd",
    .resultName = "UnidadProd",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kUndV);
QUORLA_REGISTER_CATALOG_EDITOR(kUndE);
QUORLA_REGISTER_CATALOG_LIST(kUprv);
QUORLA_REGISTER_CATALOG_EDITOR(kUprM);
