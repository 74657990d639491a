// What a newcomer sees with scripts/run --standin: the absences opened from the ribbon
// against the demo replies, an unpaid leave's editor with its pension rate, and the files
// of an incapacity.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(AbsenceEventsDemo, TheAbsencesOpenFromTheRibbonWithTheirEditorAndFiles)
{
    moduletest::DemoProgram demo({QStringLiteral("AbsenceEvents.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(3133, "Novedades de Ausentismo"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 4);
    list->acManager->updateNow();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        auto* tarifa = fd::find<ImageComboBox>(editor, QStringLiteral("dbTarifaEmp"));
        EXPECT_FALSE(tarifa->isHidden());
        EXPECT_EQ(tarifa->currentText(), QStringLiteral("Solo tarifa del Empleador"));
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(list->tvDatos->focusRecNo(2));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));

    ASSERT_TRUE(list->tvDatos->focusRecNo(1));
    list->tvDatos->OnCellDblClick(list->tvDatos->columnByName(QStringLiteral("tvDatosAnexo")));
    fd::processEvents();
    auto* files = list->findChild<AttachmentPanel*>(QStringLiteral("pnArchivos"));
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->tbArchivo->RecordCount(), 1);
    EXPECT_EQ(demo.shownTexts(), std::string()) << demo.shownTexts();
}

} // namespace
