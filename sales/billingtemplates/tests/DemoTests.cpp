// What a newcomer sees with scripts/run --standin: the billing templates opened from the
// ribbon against the demo replies, with the lines of the maintenance template.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(BillingTemplatesDemo, TheTemplatesOpenFromTheRibbonWithTheirLines)
{
    moduletest::DemoProgram demo({QStringLiteral("BillingTemplates.bpl")}, {QStringLiteral("sales")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(9362, "Plantillas Facturación"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 2);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PlantillaId"), 1));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    auto* lineas = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(lineas, nullptr) << demo.shownTexts();
    EXPECT_EQ(lineas->headerValue(0)->text(), QStringLiteral("MANT"));
    EXPECT_EQ(lineas->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
