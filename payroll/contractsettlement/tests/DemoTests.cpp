// What a newcomer sees with scripts/run --standin: the settlements opened from the ribbon
// against the demo replies, a settlement's editor and concept lines, and the clearance of
// the settled contracts with the signatures of one.
#include "shell/program/frmMainUnt.h"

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

TEST(ContractSettlementDemo, TheSettlementsAndTheClearanceOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ContractSettlement.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(9481, "Liquidación de Contrato"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);
    ASSERT_TRUE(list->tvDatos->focusRecNo(1));
    list->acManager->updateNow();

    QString identificacion;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = qobject_cast<TfrmBase*>(modal) ? qobject_cast<TfrmBase*>(modal) : modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        identificacion = fd::find<LookupComboBox>(editor, QStringLiteral("dbTerceroId"))->text();
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    EXPECT_EQ(identificacion, QStringLiteral("43512876"));

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    auto* detail = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(detail, nullptr) << demo.shownTexts();
    EXPECT_EQ(detail->tbDatos()->RecordCount(), 4);

    auto* clearance = dynamic_cast<CatalogListForm*>(demo.openItem(9482, "Impresión de Paz y Salvo"));
    ASSERT_NE(clearance, nullptr) << demo.shownTexts();
    ASSERT_EQ(clearance->tbDatos()->RecordCount(), 2);
    ASSERT_TRUE(clearance->tvDatos->focusRecNo(1));
    clearance->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(clearance, QStringLiteral("acDetalle")));
    fd::processEvents();
    auto* status = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(status, nullptr) << demo.shownTexts();
    EXPECT_EQ(status->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(demo.shownTexts(), std::string()) << demo.shownTexts();
}

} // namespace
