// The bed inventory of each location and its editor.
#include "health/healthsettings/frmHealthSettingsCamaUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

namespace {

const CatalogListSpec kCama{
    .formClass = "TfrmHealthSettingsCama",
    .caption = "Inventario Camas",
    .editorClass = "TfrmHealthSettingsCamE",
    .list = {.method = "getCamas", .index = "SedeId;UbicacionId"},
    // Grouped by site first, so locations of the same name at two sites stay apart.
    .columns = {{.objectName = "tvDatosNombreSede", .field = "NombreSede", .caption = "Sede", .hidden = true, .groupIndex = 0},
                {.objectName = "tvDatosNombreUbc", .field = "NombreUbc", .caption = "Nombre Ubicación", .hidden = true,
                 .groupIndex = 1},
                {.objectName = "tvDatosCodigoCama", .field = "CodigoCama", .caption = "Número"},
                {.objectName = "tvDatosNombreCama", .field = "NombreCama", .caption = "Descripción"},
                {.objectName = "tvDatosCodigoHab", .field = "CodigoHab", .caption = "Habitación"}},
    .editorParams = {opLine(), rowLine("CamaId")},
    .keyFields = {"CamaId"},
    .resultName = "Cama",
    // Without the right beds can still be looked at (the editor opens read only).
    .gates = {{.rule = byOption("CMA"), .withheld = ActionSet(Act::New | Act::Delete)}},
    .dataModule = makeHealthSettingsData,
    .groupRowHeight = 25,
};

const CatalogEditorSpec kCamE{
    .formClass = "TfrmHealthSettingsCamE",
    .caption = "Cama",
    .page = "Cama",
    .dataModule = makeHealthSettingsData,
    .keys = {"CamaId"},
    .load = {.method = "getCamaParam", .params = {ctx("CamaId")}, .sides = {{"Sedes", "tbSede"}}},
    .fields = {{.objectName = "dbCodigoCama", .field = "CodigoCama", .label = "Número :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreCama", .field = "NombreCama", .label = "Descripción :"},
               {.objectName = "dbCodigoHab", .field = "CodigoHab", .label = "Habitación :", .kind = EditorKind::Upper},
               {.objectName = "dbSedeId", .field = "SedeId", .label = "Sede :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbSede", .descFields = {"NombreSede"}, .valueField = "SedeId"}},
               // Filled with the locations of the chosen site.
               {.objectName = "dbUbicacionId", .field = "UbicacionId", .label = "Ubicación :", .kind = EditorKind::ImageCombo}},
    .required = {{.objectName = "dbCodigoCama", .message = "No se ha especificado un Código para la Cama"},
                 {.objectName = "dbNombreCama", .message = "No se ha especificado un Nombre para la Cama"},
                 {.objectName = "dbUbicacionId", .message = "No se ha especificado una Ubicación para la Cama"}},
    .saveMethod = "ActualizarCama",
    .resultName = "Cama",
    // The list lets a refused user open a bed; the editor then saves nothing.
    .gate = byOption("CMA"),
};

const ItemSource kUbicaciones{.descFields = {"NombreUbc"}, .valueField = "UbicacionId"};

} // namespace

TfrmHealthSettingsCamE::TfrmHealthSettingsCamE(QObject* AOwner)
    : CatalogEditorForm(kCamE, AOwner)
{
}

void TfrmHealthSettingsCamE::afterBuild()
{
    if (DataEditor* sede = editor("dbSedeId"))
        sede->OnChange = [this] { SedeIdChange(); };
}

void TfrmHealthSettingsCamE::afterLoad()
{
    // The locations of the bed's own site, so its location shows.
    TClientDataSet* rec = tbRegistro();
    getUbicacionesXSede(rec && !rec->IsEmpty() ? rec->FieldByName("SedeId")->AsInteger() : 0);
}

void TfrmHealthSettingsCamE::getUbicacionesXSede(int ASedeId)
{
    auto* dm = static_cast<TdmHealthSettings*>(dmLocal());
    DataEditor* ubicacion = editor("dbUbicacionId");
    if (ASedeId == 0) {
        dm->tbDetalle->Close();
        if (auto* combo = dynamic_cast<ImageComboBox*>(ubicacion))
            combo->Items().Clear();
        return;
    }
    {
        TTCPClientCall call(svrCont(), "getUbicacionesXSede", "THospital");
        call->AddParam("SedeId", ASedeId);
        // This site's locations alone: a reply without them offers none of the site before.
        takeReplyTable(call.client(), dm->tbDetalle);
    }
    fillFromDataSet(ubicacion, *dm->tbDetalle, kUbicaciones);
}

void TfrmHealthSettingsCamE::SedeIdChange()
{
    getUbicacionesXSede(editor("dbSedeId")->editValue().toInt());
    // A location of the site chosen before does not belong to this one.
    TClientDataSet* rec = tbRegistro();
    TClientDataSet* ubicaciones = static_cast<TdmHealthSettings*>(dmLocal())->tbDetalle;
    TField* ubicacion = rec->FieldByName("UbicacionId");
    if (ubicacion->IsNull())
        return;
    if (ubicaciones->Active() && ubicaciones->Locate("UbicacionId", ubicacion->AsInteger()))
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    ubicacion->Clear();
}

QUORLA_REGISTER_CATALOG_LIST(kCama);
QUORLA_REGISTER_FORM(TfrmHealthSettingsCamE);
