// One asset's improvements ("Modificaciones") on their own, with the improvement editor
// for new, edit and delete.
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kModV{
    .formClass = "TfrmFixedAssetsModV",
    .caption = "Modificaciones",
    .library = kFixedAssetsLibrary,
    .editorClass = "TfrmFixedAssetsModE",
    .contextKeys = {"ActivoId"},
    .contextStrings = {"CodigoAct", "NombreAct"},
    .list = {.method = "getModificaciones", .params = {ctx("ActivoId")}},
    .columns = {{.field = "MejoraId", .caption = "MejoraId", .hidden = true},
                {.field = "Fecha", .caption = "Fecha", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "ValorMod", .caption = "ValorMod", .format = ",0.00;-,0.00"},
                {.field = "Soporte", .caption = "Soporte", .width = 120},
                {.field = "Descripcion", .caption = "Descripción", .width = 320}},
    .editorParams = {opLine(), ctxLine("ActivoId"), rowLine("MejoraId", "MejoraId", "0")},
    .keyFields = {"MejoraId"},
    .resultName = "Param",
    .gates = {{.rule = fixedRule(kFixedAssetsLibrary, "MOD"), .withheld = Act::All}},
    .excelName = "Modificaciones",
    .dataModule = makeFixedAssetsData,
    .header = {{.caption = "Activo Fijo :", .value = [](CatalogListForm& f) { return f.ctxStr(QStringLiteral("CodigoAct")); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return f.ctxStr(QStringLiteral("NombreAct")); }}},
};
QUORLA_REGISTER_CATALOG_LIST(kModV);

} // namespace
