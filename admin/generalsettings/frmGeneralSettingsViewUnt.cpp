// The module's start view: the options the server lists for "GENERALSETTINGS.BPL",
// grouped in the bar, and the one option form docked beside it.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/OptionHubForm.h"

namespace {

const OptionHubSpec kGeneralSettingsView{
    .formClass = "TfrmGeneralSettingsView",
    .caption = "Parámetros Generales",
    .program = "GENERALSETTINGS.BPL",
    .dataModule = makeGeneralSettingsData,
    .addMenu = false,
    .barWidth = 240,
    .toolBar = false,
    .tabsVisible = false,
};

} // namespace

QUORLA_REGISTER_OPTION_HUB(kGeneralSettingsView);
