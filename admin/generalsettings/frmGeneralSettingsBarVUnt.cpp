// The neighbourhoods of one city, opened from the cities with "CiudadId=": the list
// under the city's heading, and the neighbourhood editor.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"

namespace {

// "5001 - MEDELLIN - ( ANTIOQUIA ) ", from the city's record.
QString encabezado(CatalogListForm& f)
{
    return f.str("tbRegistro", "CiudadId") + " - " + f.str("tbRegistro", "NombreCiudad") + " - " + "( " +
           f.str("tbRegistro", "Region") + " ) ";
}

const CatalogListSpec kBarV{
    .formClass = "TfrmGeneralSettingsBarV",
    .caption = "Barrios",
    .editorClass = "TfrmGeneralSettingsBarE",
    .contextKeys = {"CiudadId"},
    .list = {.method = "getBarriosXCiudad", .params = {ctx("CiudadId")}},
    .columns = {{.field = "CodBarrio", .caption = "Codigo"},
                {.field = "NombreBarrio", .caption = "Nombre Barrio"},
                {.field = "Comuna", .caption = "Comuna"}},
    .editorParams = {opLine(), rowLine("BarrioId", "BarrioId", "0"), ctxLine("CiudadId")},
    .keyFields = {"BarrioId"},
    .resultName = "Barrio",
    .gates = {{.rule = byOption("CIU"), .withheld = Act::New | Act::Delete}},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nuevo Barrio", "Modificar Barrio", "Eliminar Barrio"},
    .header = {{.caption = "Ciudad :", .value = encabezado}},
};

class TfrmGeneralSettingsBarV : public CatalogListForm {
public:
    explicit TfrmGeneralSettingsBarV(QObject* AOwner = nullptr) : CatalogListForm(kBarV, AOwner) {}

protected:
    // The city the neighbourhoods belong to, for the heading.
    void afterCreate(StringList&) override
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCiudad"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("CiudadId"), ctx(QStringLiteral("CiudadId")));
        call->getDataSet(dataset(QStringLiteral("tbRegistro")));
    }
};

const CatalogEditorSpec kBarE{
    .formClass = "TfrmGeneralSettingsBarE",
    .caption = "Barrio",
    .page = " Barrio ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"BarrioId", "CiudadId"},
    .load = {.method = "getBarrio", .params = {ctx("BarrioId")}},
    .fields = {{.field = "CodBarrio", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreBarrio", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "Comuna", .label = "C&omuna :", .kind = EditorKind::Upper}},
    .newDefaults = {{"CiudadId", NewDefault::Key}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodBarrio", .message = "No se ha especificado un Código para el Barrio"},
                 {.objectName = "dbNombreBarrio", .message = "No se ha especificado un Nombre para el Barrio"}},
    .saveMethod = "ActualizarBarrio",
    .resultName = "Barrio",
    .gate = byOption("CIU"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_FORM(TfrmGeneralSettingsBarV);
QUORLA_REGISTER_CATALOG_EDITOR(kBarE);
