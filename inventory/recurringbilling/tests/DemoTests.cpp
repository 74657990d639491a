// What a newcomer sees with scripts/run --standin: "Facturación Periódica" opened from the
// ribbon, a run from the demo template writing its report of invoices issued.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(RecurringBillingDemo, ARunFromTheRibbonWritesItsReport)
{
    moduletest::DemoProgram demo({QStringLiteral("RecurringBilling.bpl")}, {QStringLiteral("inventory")});
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(9448, "Facturación Periódica"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(moduletest::typeAndLeave(form, "edPlantillaId", "ARR"), QString());
    fd::find<ImageComboBox>(form, "cbTipoDocId")->setItemIndex(0);
    EXPECT_EQ(moduletest::typeAndLeave(form, "edFormaPagId", "30"), QString());
    fd::find<Memo>(form, "edDescripcion")->setText(QStringLiteral("CANON MARZO"));
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_FALSE(form->lastRowsFile().isEmpty());
    EXPECT_EQ(desktop.opened.size(), 1);
    DesktopService::setInstance(nullptr);
}

} // namespace
