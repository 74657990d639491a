#pragma once
// What the tests of this module's editors start from: the module loaded with every
// right, doubles for the other modules' pick lists (this module's own forms are the
// real ones) and two printers installed on the workstation.
#include "platform/system/PrinterService.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

namespace dttest {

class EditorFixture : public moduletest::ModuleFixture {
protected:
    EditorFixture() : ModuleFixture(QStringLiteral("DOCUMENTTYPES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        for (const char* cls : {"TfrmThirdPartyRegistryView", "TfrmChartOfAccountsView", "TfrmInventorySettingsBode",
                                "TfrmCostCentresView"})
            picklists::installDouble(QLatin1String(cls));
        picklists::reset();
        PrinterService::setInstance(&printers);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        PrinterService::setInstance(nullptr);
        picklists::reset();
    }

    FixedPrinterService printers{{QStringLiteral("Caja 1"), QStringLiteral("Cocina")}, QStringLiteral("Caja 1")};
};

} // namespace dttest
