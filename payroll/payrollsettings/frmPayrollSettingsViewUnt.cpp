// The module's entry form, "Parámetros Nómina": the options the server lists for
// "PAYROLLSETTINGS.BPL" grouped in the bar, and the one option form docked at a time.
#include "framework/formfoundation/catalog/OptionHubForm.h"
#include "payroll/payrollsettings/dmPayrollSettingsUnt.h"

namespace {

const OptionHubSpec kPayrollSettingsView{
    .formClass = "TfrmPayrollSettingsView",
    .caption = "Parámetros Nómina",
    .program = kPayrollSettingsBpl,
    .dataModule = makePayrollSettingsData,
    .barWidth = 240,
    .tabsVisible = false,
};

} // namespace

QUORLA_REGISTER_OPTION_HUB(kPayrollSettingsView);
