// The module's entry form: the options the server lists for "HEALTHSETTINGS.BPL",
// grouped in the bar, and the one option form docked at a time.
#include "framework/formfoundation/catalog/OptionHubForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const OptionHubSpec kHealthSettingsView{
    .formClass = "TfrmHealthSettingsView",
    .caption = "Parámetros Gestión Salud",
    .program = "HEALTHSETTINGS.BPL",
    .dataModule = makeHealthSettingsData,
};

} // namespace

QUORLA_REGISTER_OPTION_HUB(kHealthSettingsView);
