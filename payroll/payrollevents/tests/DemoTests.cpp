// What a newcomer sees with scripts/run --standin: the liquidation events opened from the
// ribbon against the demo replies, an event's editor and its supporting files.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PayrollEventsDemo, TheEventsOpenFromTheRibbonWithTheirEditorAndFiles)
{
    moduletest::DemoProgram demo({QStringLiteral("PayrollEvents.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(3131, "Novedades de Liquidación"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 5);
    list->acManager->updateNow();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(fd::find<LookupComboBox>(editor, QStringLiteral("dbNumeroNit"))->text(), QStringLiteral("43512876"));
        EXPECT_FALSE(fd::find<QWidget>(editor, QStringLiteral("dbValorCredito"))->isHidden());
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(list->tvDatos->focusRecNo(1));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));

    list->tvDatos->OnCellDblClick(list->tvDatos->columnByName(QStringLiteral("tvDatosAnexo")));
    fd::processEvents();
    auto* files = list->findChild<AttachmentPanel*>(QStringLiteral("pnArchivos"));
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(files->isHidden());
    EXPECT_EQ(files->tbArchivo->RecordCount(), 1);
    EXPECT_EQ(demo.shownTexts(), std::string()) << demo.shownTexts();
}

} // namespace
