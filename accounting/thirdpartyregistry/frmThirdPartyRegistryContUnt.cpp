// The contact dialog of the third party editor ("Contacto"): one contact person of a
// third party, added, changed or presented for deletion; the saved row goes back to
// the editor's contacts as "Contacto".
#include "accounting/thirdpartyregistry/dmThirdPartyRegistryUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kCont{
    .formClass = "TfrmThirdPartyRegistryCont",
    .caption = "Contacto",
    .page = "Contacto",
    .dataModule = makeThirdPartyRegistryData,
    .keys = {"TerceroId", "ContactoId"},
    .load = {.method = "getTerceroCnt",
             .params = {ctx("TerceroId"), ctx("ContactoId")},
             .target = "tbRegistro",
             .sides = {{"TipoDocs", "tbTipoDoc"}}},
    .fields = {{.objectName = "dbNumeroNit", .field = "NumeroNit", .label = "Identificación :", .kind = EditorKind::Upper,
                .mask = "[a-zA-Z0-9]+"},
               {.objectName = "dbTipoDoc",
                .field = "TipoDoc",
                .label = "Ti&po Documento :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbTipoDoc", .descFields = {"NombreTipDoc"}, .valueField = "TipoDoc"}},
               {.objectName = "dbNombreTerc", .field = "NombreTerc", .label = "Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbCargo", .field = "Cargo", .label = "Cargo :", .kind = EditorKind::Upper},
               {.objectName = "dbTelefono", .field = "Telefono", .label = "Teléfono(s) :", .kind = EditorKind::Upper},
               {.objectName = "dbmail", .field = "EMail", .label = "E-Mail :", .kind = EditorKind::Lower}},
    .newDefaults = {{"TerceroId", NewDefault::Key}},
    // Checked in delete mode too: the loaded contact fills them.
    .required = {{.objectName = "dbNumeroNit", .message = "No se ha especificado un numero de identificación del contacto"},
                 {.objectName = "dbTipoDoc", .message = "No se ha especificado un tipo de documento del contacto"},
                 {.objectName = "dbNombreTerc", .message = "No se ha especificado el nombre del contacto"},
                 {.objectName = "dbCargo", .message = "No se ha especificado el cargo del contacto"},
                 {.objectName = "dbTelefono", .message = "No se ha especificado el telefono del contacto"}},
    .saveMethod = "ActualizarTerceroCnt",
    .resultName = "Contacto",
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kCont);
