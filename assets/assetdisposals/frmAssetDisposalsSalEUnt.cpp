// The line editor of a disposal ("Salida de Activo Fijo"): the asset that leaves (typed
// by code with a type-ahead list, refused when unknown or already disposed) and the
// description of its exit. A saved line keeps its asset.
#include "assets/assetdisposals/dmAssetDisposalsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kSalE{
    .formClass = "TfrmAssetDisposalsSalE",
    .caption = "Salida de Activo Fijo",
    .page = "Salida",
    .dataModule = makeAssetDisposalsData,
    .keys = {"SalidaId", "ActivoId"},
    .load = {.method = "getActivoSalida", .params = {ctx("SalidaId"), ctx("ActivoId")}},
    .fields = {{.objectName = "dbActivo", .field = "CodigoAct", .label = "Activo Fijo :", .kind = EditorKind::Lookup,
                .lookup = "BuscarActivoFijo", .nameField = "NombreAct", .upperCase = true},
               {.objectName = "dbDescripion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"SalidaId", NewDefault::Key}},
    .lockedOnModify = {"dbActivo"},
    .required = {{.objectName = "dbActivo", .message = "No se ha especificado el Activo Fijo"}},
    .checks = {{.objectName = "dbActivo",
                .cls = "TActivoFijo",
                .method = "getActivoXCodigo",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoAct"}},
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Activo especificado no fue encontrado."},
                             {.kind = CodeRefusal::FieldIn, .field = "Estado", .values = {"CE"},
                              .message = "El Activo especificado no esta Disponible."}},
                .assign = {{"ActivoId", "ActivoId"}, {"NombreAct", "NombreAct"}}}},
    .saveMethod = "ActualizarActivoSalida",
    .resultName = "Activo",
};
QUORLA_REGISTER_CATALOG_EDITOR(kSalE);

} // namespace
