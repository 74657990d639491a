// What a newcomer sees with scripts/run --standin: the update catalogue opened from the
// ribbon against the demo replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(FilesAndLibrariesDemo, TheCatalogueOpensFromTheRibbonWithItsFiles)
{
    moduletest::DemoProgram demo({QStringLiteral("FilesAndLibraries.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3321);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Archivos / Librerias Ondara"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Archivos / Librerias Ondara"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 5);
    // The newest file, not yet published: the demo's rights let it be uploaded and published.
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("UpdateId"))->AsInteger(), 5);
    list->updateActions();
    EXPECT_TRUE(list->acManager->find(QStringLiteral("acPublicar"))->isEnabled());
    EXPECT_TRUE(list->acManager->find(QStringLiteral("acCargar"))->isEnabled());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
