// The editor of one installation script ("Scripts de Instalación"): its description,
// version and content; a new script belongs to the module it was opened for, and a
// delete shows the script read only.
#include "admin/modulecatalog/ScriptEditorForm.h"
#include "admin/modulecatalog/dmModuleCatalogUnt.h"

namespace {

const CatalogEditorSpec& insESpec();

class TfrmModuleCatalogInsE : public ScriptEditorForm {
public:
    explicit TfrmModuleCatalogInsE(QObject* AOwner = nullptr)
            : ScriptEditorForm(insESpec(), QStringLiteral("Contenido"), QStringLiteral("Contenido :"),
                QStringLiteral("No se ha especificado el Contenido"), AOwner)
    { }
};

const CatalogEditorSpec kInsE{
    .formClass = "TfrmModuleCatalogInsE",
    .caption = "Scripts de Instalación",
    .page = " Script de Instalación ",
    .dataModule = makeModuleCatalogData,
    .keys = {"ModuloId", "RegistroId"},
    .load = {.method = "getItemScriptModulo", .params = {ctx("ModuloId"), ctx("RegistroId")}, .target = "tbRegistro"},
    .fields = {{.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :"},
        {.objectName = "dbVersionId", .field = "VersionId", .label = "Versión :"}},
    .newDefaults = {{"ModuloId", NewDefault::Key}},
    .required = {{.objectName = "dbDescripcion", .message = "No se ha especificado una descripción"}},
    .saveMethod = "ActualizarScriptModulo",
    .resultName = "Registro",
    .gate = moduleWide(),
    .gateDisablesPage = true,
};

const CatalogEditorSpec& insESpec() { return kInsE; }

} // namespace

QUORLA_REGISTER_FORM(TfrmModuleCatalogInsE);
