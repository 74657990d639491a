// What a newcomer sees with scripts/run --standin: the vacations opened from the ribbon
// against the demo replies, a vacation's editor with its calendar days, and its files.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(VacationEventsDemo, TheVacationsOpenFromTheRibbonWithTheirEditorAndFiles)
{
    moduletest::DemoProgram demo({QStringLiteral("VacationEvents.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(3132, "Novedades de Vacaciones"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);
    list->acManager->updateNow();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(fd::find<QLabel>(editor, QStringLiteral("edDiasCal"))->text(), QStringLiteral("30 día(s)"));
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(list->tvDatos->focusRecNo(1));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));

    list->tvDatos->OnCellDblClick(list->tvDatos->columnByName(QStringLiteral("tvDatosAnexo")));
    fd::processEvents();
    auto* files = list->findChild<AttachmentPanel*>(QStringLiteral("pnArchivos"));
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->tbArchivo->RecordCount(), 1);
    EXPECT_EQ(demo.shownTexts(), std::string()) << demo.shownTexts();
}

} // namespace
