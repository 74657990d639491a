// "Cargo": the position editor of an area. The position it reports to is typed or
// chosen from the positions of the company and checked by its code; a new position
// belongs to the area it was created in and heads nothing.
#include "admin/orgstructure/dmOrgStructureUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogEditorSpec kCarg{
    .formClass = "TfrmOrgStructureCarg",
    .caption = "Cargo",
    .page = " Cargo ",
    .dataModule = makeOrgStructureData,
    // The server takes the position as text.
    .keys = {{"CargoId", EditorKey::Str}, "CarpetaId"},
    .load = {.method = "getCargo", .params = {ctx("CargoId")}, .target = "tbCargo"},
    .fields = {{.objectName = "dbCodigoCar", .field = "CodigoCar", .label = "&Código Cargo :", .kind = EditorKind::Upper,
                .width = 110},
               {.objectName = "dbNombreCar", .field = "NombreCar", .label = "&Nombre Cargo :", .kind = EditorKind::Upper,
                .width = 450},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbJefeArea", .field = "JefeArea", .label = "La persona en este cargo es el Jefe del Area",
                .kind = EditorKind::Check},
               {.objectName = "dbCodigoCarJefe", .field = "CodigoCarJefe", .label = "Cargo &Jefe :", .kind = EditorKind::Lookup,
                .lookup = "BuscarCargo", .nameField = "NombreCarJefe", .upperCase = true}},
    .newDefaults = {{"CarpetaId", NewDefault::Key}, {"JefeArea", "N"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoCar", .message = "No se ha especificado el código del Cargo"},
                 {.objectName = "dbNombreCar", .message = "No se ha especificado nombre del Cargo"}},
    .checks = {{.objectName = "dbCodigoCarJefe",
                .cls = "TConsole",
                .method = "getCargoXCod",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoCar"}},
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El cargo especificado no es un Cargo válido"}},
                .assign = {{"NombreCarJefe", "NombreCar"}, {"JefeId", "CargoId"}}}},
    .saveMethod = "ActualizarCargo",
    .resultName = "Cargo",
    // No boss typed: the position reports to none.
    .extraChecks =
        [](CatalogEditorForm& f) {
            TClientDataSet* rec = f.tbRegistro();
            if (!rec || !rec->FindField(QStringLiteral("JefeId")) ||
                !rec->FieldByName(QStringLiteral("CodigoCarJefe"))->AsString().trimmed().isEmpty())
                return;
            rec->Edit();
            rec->FieldByName(QStringLiteral("JefeId"))->SetValue(0);
            rec->Post();
        },
};
QUORLA_REGISTER_CATALOG_EDITOR(kCarg);

} // namespace
