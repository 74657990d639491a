// What a newcomer sees with scripts/run --standin: the subsidiary ledger opened from the
// ribbon, March 2024 shown as data (one group per detail account), then split by third
// party, and previewed with the module's design; the bank reconciliations opened from
// the ribbon with March's detail.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/documents/DocumentListForm.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fd = formdriver;

TEST(SubsidiaryLedgersDemo, MarchByAccountAndByThirdParty)
{
    moduletest::DemoProgram demo({QStringLiteral("SubsidiaryLedgers.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(822, "Libro Auxiliar"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    form->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    form->edFechaFin->setDate(QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    fd::saveScreenshot(form, QStringLiteral("subsidiaryledgers_demo"));

    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
    fd::processEvents();
    auto* data = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(data, nullptr) << demo.shownTexts();
    EXPECT_EQ(data->formClassName(), QStringLiteral("TfrmSubsidiaryLedgersData"));
    EXPECT_EQ(data->tvDatos->recordCount(), 8);
    EXPECT_EQ(data->tbInforme()->FieldByName(QStringLiteral("NombreCuenta"))->AsString(), QStringLiteral("CAJA PRINCIPAL"));
    data->window()->resize(1500, 600);
    fd::processEvents();
    fd::saveScreenshot(data, QStringLiteral("subsidiaryledgers_data_demo"));
    data->Close();
    fd::processEvents();

    fd::find<CheckBox>(form, QStringLiteral("cbAuxTerc"))->setChecked(true);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
    fd::processEvents();
    auto* byThirdParty = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(byThirdParty, nullptr) << demo.shownTexts();
    EXPECT_EQ(byThirdParty->formClassName(), QStringLiteral("TfrmSubsidiaryLedgersDTer"));
    EXPECT_EQ(byThirdParty->tvDatos->recordCount(), 8);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

TEST(SubsidiaryLedgersDemo, BankReconciliationsAndMarchsDetail)
{
    moduletest::DemoProgram demo({QStringLiteral("SubsidiaryLedgers.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* opened = demo.openItem(9561, "Conciliaciones Bancarias");
    auto* list = qobject_cast<DocumentListForm*>(opened);
    ASSERT_NE(list, nullptr) << demo.shownTexts() << (opened ? opened->formClassName().toStdString() : std::string("none"));
    EXPECT_EQ(list->tvDatos->recordCount(), 3);
    list->window()->resize(1500, 600);
    fd::processEvents();
    fd::saveScreenshot(list, QStringLiteral("subsidiaryledgers_reconciliations_demo"));
    // March, the open one, in the list's tab.
    TClientDataSet* rows = list->list();
    ASSERT_TRUE(rows->Locate(QStringLiteral("ConciliaId"), 3));
    ASSERT_TRUE(list->tvDatos->focusRecNo(rows->RecNo()));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* detail = demo.main->activeForm();
    ASSERT_NE(detail, nullptr) << demo.shownTexts();
    EXPECT_EQ(detail->formClassName(), QStringLiteral("TfrmSubsidiaryLedgersConc"));
    EXPECT_EQ(fd::find<GridView>(detail, QStringLiteral("tvMovto"))->recordCount(), 5);
    fd::saveScreenshot(detail, QStringLiteral("subsidiaryledgers_reconciliation_detail_demo"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
