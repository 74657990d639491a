// Contacts: a list of the server's test contacts whose actions are always at hand
// and have no effect of their own, and an editor without behaviour.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "admin/generalsettings/frmGeneralSettingsMoneUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"

namespace {

const CatalogListSpec kCont{
    .formClass = "TfrmGeneralSettingsCont",
    .caption = "frmGeneralSettingsCont",
    .editorClass = "TfrmGeneralSettingsCntE",
    .serverClass = "TContable",
    .list = {.method = "getContactosTest"},
    .columns = {{.field = "NumeroNit", .caption = "Identificación"},
                {.field = "NombreTerc", .caption = "Nombre del Contacto"},
                {.field = "Telefono", .caption = "Teléfono"}},
    .editorParams = {opLine(), rowLine("NumeroNit")},
    .keyFields = {"NumeroNit"},
    .resultName = "Contacto",
    .dblClick = CatalogListSpec::Dbl::None,
    .dataModule = makeGeneralSettingsData,
};

class TfrmGeneralSettingsCont : public CatalogListForm {
public:
    explicit TfrmGeneralSettingsCont(QObject* AOwner = nullptr) : CatalogListForm(kCont, AOwner) {}

protected:
    // No keys, no rights asked, every action at hand; deleting only says so.
    void afterCreate(StringList&) override
    {
        for (Action* a : {acNuevo, acEditar, acEliminar}) {
            a->setShortcut(QKeySequence());
            a->setUpdateHandler([](Action& act) { act.setEnabled(true); });
        }
        acEliminar->setExecuteHandler([](Action&) { ShowMessage(QStringLiteral("Eliminar")); });
    }
};

// Laid out as the currency editor; Accept does nothing and Cancel closes.
const CatalogEditorSpec kCntE{
    .formClass = "TfrmGeneralSettingsCntE",
    .caption = "Editar",
    .page = " Moneda ",
    .dataModule = makeGeneralSettingsData,
    .fields = currencyPage(),
    .inert = true,
};

} // namespace

QUORLA_REGISTER_FORM(TfrmGeneralSettingsCont);
QUORLA_REGISTER_CATALOG_EDITOR(kCntE);
