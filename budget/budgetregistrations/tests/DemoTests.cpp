// What a newcomer sees with scripts/run --standin: the registrations and their adjustments
// opened from the ribbon's "Presupuesto" group, and the chain certificate -> registration
// -> payment definitive walked from the availability certificate by double clicks.
#include "shell/program/frmMainUnt.h"

#include "budget/common/BudgetDocListForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(BudgetRegistrationsDemo, TheBudgetMenuOpensTheRegistrationsAndTheCertificateLeadsToThem)
{
    moduletest::DemoProgram demo({QStringLiteral("BudgetRegistrations.bpl"), QStringLiteral("BudgetAvailability.bpl")},
                                 {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    struct Case {
        int item;
        const char* caption;
        int rows;
    };
    for (const Case& c : {Case{3413, "Registro Presupuestal", 2}, Case{3414, "Ajustes a Registros Presupuestales", 1}}) {
        SCOPED_TRACE(c.caption);
        auto* list = dynamic_cast<BudgetDocListForm*>(demo.openItem(c.item, c.caption));
        ASSERT_NE(list, nullptr) << demo.shownTexts();
        EXPECT_EQ(list->documentos()->RecordCount(), c.rows);
    }

    // Certificate 9 -> its registration 7, in the same tab.
    auto* certificates = dynamic_cast<BudgetDocListForm*>(demo.openItem(3401, "Disponibilidad Presupuestal"));
    ASSERT_NE(certificates, nullptr) << demo.shownTexts();
    ASSERT_TRUE(certificates->documentos()->Locate("DisponId", 9));
    certificates->acDetalle->trigger();
    fd::processEvents();
    TfrmBase* certificate = demo.main->activeForm();
    ASSERT_TRUE(certificate);
    auto* registros = fd::find<GridView>(certificate, QStringLiteral("tvRegistro"));
    ASSERT_GT(registros->recordCount(), 0);
    registros->selectionModel()->setCurrentIndex(registros->model()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    registros->OnDblClick();
    fd::processEvents();
    TfrmBase* registration = demo.main->activeForm();
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->Caption(), QStringLiteral("Registro Presupuestal")) << demo.shownTexts();
    EXPECT_EQ(fd::find<QLabel>(registration, QStringLiteral("dbReservaId"))->text(), QStringLiteral("7  Disponibilidad : 9"));
    EXPECT_EQ(fd::find<GridView>(registration, QStringLiteral("tvRegistro"))->recordCount(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
