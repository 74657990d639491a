// What a newcomer sees with scripts/run --standin: the package list opened from the
// ribbon against the demo replies, and its open package closed.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QItemSelectionModel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(InvoicePackagesDemo, TheListOpensFromTheRibbonAndItsOpenPackageCloses)
{
    moduletest::DemoProgram demo({QStringLiteral("InvoicePackages.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(470);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Paquetes de Facturas"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Paquetes de Facturas"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->DataSet()->RecordCount(), 4);
    EXPECT_EQ(grid->cellText(0, grid->columnByField("Estado")), QStringLiteral("Abierto"));
    EXPECT_EQ(grid->cellText(3, grid->columnByField("Estado")), QStringLiteral("Anulado"));

    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->findChild<ActionList*>("acManager")->updateNow();
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acCerrarPaq")));
    TClientDataSet* rows = grid->DataSet();
    ASSERT_TRUE(rows->Locate("PaqueteId", 12));
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(grid->cellText(0, grid->columnByField("Estado")), QStringLiteral("Cerrado"));
}

} // namespace
