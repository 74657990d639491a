// What a newcomer sees with scripts/run --standin: the administrators opened from the
// payroll ribbon, and from the health ribbon with their health pages.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(HealthFundAdminsDemo, TheAdministratorsOpenFromBothRibbons)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthFundAdmins.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    for (const int itemId : {3102, 4051}) {
        QToolButton* item = demo.main->ribbon()->findItem(itemId);
        ASSERT_NE(item, nullptr) << itemId;
        EXPECT_EQ(item->text(), QStringLiteral("Administradoras"));
        fd::click(item);
        fd::processEvents();
        auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(view->Caption(), QStringLiteral("Admon Seguridad Social"));
        EXPECT_EQ(view->tbDatos()->RecordCount(), 7);
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
