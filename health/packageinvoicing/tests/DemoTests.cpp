// What a newcomer sees with scripts/run --standin: the auditors' desk opened from the
// ribbon against the demo replies, and its unassigned invoice assigned.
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

TEST(PackageInvoicingDemo, TheDeskOpensFromTheRibbonAndAnUnassignedInvoiceIsAssigned)
{
    moduletest::DemoProgram demo({QStringLiteral("PackageInvoicing.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(471);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Facturas en Paquetes"));
    fd::click(item);
    fd::processEvents();
    auto* desk = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(desk, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(desk->Caption(), QStringLiteral("Facturas en Paquetes")) << demo.messages.texts().join(QLatin1Char('\n')).toStdString();
    auto* grid = fd::find<GridView>(desk, "tvDatos");
    TClientDataSet* rows = grid->DataSet();
    ASSERT_EQ(rows->RecordCount(), 5);
    // The packaged invoice's filing number and insurer's value, worked out as it loaded.
    ASSERT_TRUE(rows->Locate("Documento", 1520));
    EXPECT_EQ(rows->FieldByName("Radicado")->AsString(), QStringLiteral("RD-801"));
    EXPECT_EQ(rows->FieldByName("ValorASG")->AsFloat(), 155000.0);

    ASSERT_TRUE(rows->Locate("Documento", 1523));
    const int row = rows->displayRowForRecNo(rows->RecNo());
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    desk->findChild<ActionList*>("acManager")->updateNow();
    fd::whenModal([&](QWidget* modal) {
        auto* f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        fd::typeText(fd::find<QWidget>(f, "dbAuditor"), "cruiz");
        fd::clickButton(f, "btAceptar");
    });
    ASSERT_TRUE(fd::trigger(desk, QStringLiteral("acAsignar")));
    ASSERT_TRUE(rows->Locate("Documento", 1523));
    EXPECT_EQ(rows->FieldByName("CausaEst")->AsString(), QStringLiteral("ADT"));
    EXPECT_EQ(grid->cellText(row, grid->columnByName("tvDatosEstadoFact")), QStringLiteral("Asignada"));
}

} // namespace
