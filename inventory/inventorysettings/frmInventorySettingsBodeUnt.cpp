// Warehouses: the list ("Bodegas / Almacenes"), also the warehouse pick list of other
// modules ("RETURN=SI" returns the chosen CodigoBod), and the warehouse editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

namespace {

const CatalogListSpec kBode{
    .formClass = "TfrmInventorySettingsBode",
    .caption = "Bodegas / Almacenes",
    .editorClass = "TfrmInventorySettingsBodM",
    .list = {.method = "getBodegas", .index = "NombreBod"},
    .columns = {{.field = "CodigoBod", .caption = "Bodega", .width = 60, .align = Qt::AlignCenter},
                {.field = "NombreBod", .caption = "Nombre de la Bodega"},
                {.field = "Responsable", .caption = "Responsable"},
                {.field = "Direccion", .caption = "Dirección"},
                {.field = "IndConsigna", .caption = "Consg", .valueMap = {{"S", "Si"}}, .width = 50,
                 .align = Qt::AlignCenter}},
    // "Nuevo" hands over the focused row's id too (0 on an empty list): the editor only
    // takes the record's fields from it.
    .editorParams = {opLine(), rowLine("BodegaId", "BodegaId", "0")},
    .keyFields = {"BodegaId"},
    .resultName = "Bodega",
    .gates = {{.rule = byOption("BOD"), .withheld = Act::All}},
    .barTitle = "Menú Principal",
    .excelName = "Bodegas",
    .pick = {.supported = true, .resultField = "CodigoBod", .hideColumns = {"Responsable"}},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Bodega", "Modificar Bodega", "Eliminar Bodega", "Seleccionar Bodega"},
};

const CatalogEditorSpec kBodM{
    .formClass = "TfrmInventorySettingsBodM",
    .caption = "Bodega / Almacén",
    .page = " Bodega / Almacén ",
    .dataModule = makeInventorySettingsData,
    .keys = {"BodegaId"},
    .load = {.method = "getBodega", .params = {ctx("BodegaId")}},
    .fields = {{.field = "CodigoBod", .label = "&Bodega :", .kind = EditorKind::Upper},
               {.field = "IndConsigna",
                .label = "Ti&po :",
                .kind = EditorKind::ImageCombo,
                .items = {{"N", "Bodega Propia"}, {"S", "Clientes (Entregado en Consignación)"}},
                .beside = true},
               {.field = "NombreBod", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "Responsable", .label = "&Responsable :"},
               {.field = "Direccion", .label = "&Dirección :"},
               {.field = "Telefono", .label = "&Teléfono :"},
               {.field = "Confirma", .label = "La bodega requiere confirmación de los traslados recibidos",
                .kind = EditorKind::Check},
               {.field = "CtlKardex", .label = "Permitir saldos de inventario negativo", .kind = EditorKind::Check}},
    .newDefaults = {{"IndConsigna", "N"}, {"Confirma", "N"}, {"CtlKardex", "N"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoBod", .message = "No se ha especificado el Código para la bodega/Almacén"},
                 {.objectName = "dbNombreBod", .message = "No se ha especificado el Nombre para la bodega/Almacén"}},
    .saveMethod = "ActualizarBodega",
    .resultName = "Bodega",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kBode);
QUORLA_REGISTER_CATALOG_EDITOR(kBodM);
