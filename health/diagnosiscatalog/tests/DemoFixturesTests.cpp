// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the module's demo fixtures, the diagnoses opened from the
// "Catálogos" drop-down of the ribbon, listed with their demo rows.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(DemoFixtures, TheDiagnosesOpenFromTheCataloguesMenuWithTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("DiagnosisCatalog.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    QToolButton* catalogos = main->ribbon()->findItem(402);
    ASSERT_NE(catalogos, nullptr);
    ASSERT_NE(catalogos->menu(), nullptr);
    QAction* item = nullptr;
    for (QAction* a : catalogos->menu()->actions())
        if (a->text() == QStringLiteral("Diagnósticos (CIE 10)"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(main->activeForm());
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Diagnósticos (CIE 10)"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 6);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
