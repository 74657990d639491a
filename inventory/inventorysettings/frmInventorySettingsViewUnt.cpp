// The module's entry form "Parámetros Inventario": the options the server lists for
// "INVENTORYSETTINGS.BPL", grouped in the bar, and the one option form docked beside it.
#include "framework/formfoundation/catalog/OptionHubForm.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

namespace {

const OptionHubSpec kInventorySettingsView{
    .formClass = "TfrmInventorySettingsView",
    .caption = "Parámetros Inventario",
    .program = "INVENTORYSETTINGS.BPL",
    .dataModule = makeInventorySettingsData,
    .addMenu = false,
    .barWidth = 240,
    .toolBar = false,
    .tabsVisible = false,
};

} // namespace

QUORLA_REGISTER_OPTION_HUB(kInventorySettingsView);
