// What a newcomer sees with scripts/run --standin: "Consumo Facturación" opened from the
// ribbon, a run that creates the demo note and moves the range on.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <gtest/gtest.h>

namespace {

TEST(ComboConsumptionDemo, ARunFromTheRibbonCreatesTheNote)
{
    moduletest::DemoProgram demo({QStringLiteral("ComboConsumption.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(9449, "Consumo Facturación"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(moduletest::typeAndLeave(form, "edTipoDocId", "NI"), QString()) << demo.shownTexts();
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("Se creó la Nota de Inventario NI - 1032"));
}

} // namespace
