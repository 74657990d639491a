// What a newcomer sees with scripts/run --standin: "PQRSF" opens the help desk's board
// with its demo requests, and a request's detail shows its annotations by tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QTabBar>
#include <QToolButton>

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(SupportRequestsDemo, TheBoardAndARequestsDetailOpenWithSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("SupportRequests.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3350);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("PQRSF"));
    fd::click(item);
    fd::processEvents();
    auto* board = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(board, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(board->Caption(), QStringLiteral("PQRSF"));
    TClientDataSet* rows = board->dataset(QStringLiteral("tbSolicitudes"));
    ASSERT_EQ(rows->RecordCount(), 12);
    QStringList estados;
    for (rows->First(); !rows->Eof(); rows->Next())
        if (!estados.contains(rows->FieldByName(QStringLiteral("Estado"))->AsString()))
            estados << rows->FieldByName(QStringLiteral("Estado"))->AsString();
    EXPECT_EQ(estados.size(), 8);

    ASSERT_TRUE(rows->Locate(QStringLiteral("TicketId"), 111));
    board->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(board, QStringLiteral("acAvances")));
    fd::processEvents();
    auto* detail = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail, board);
    auto* tabs = fd::find<QTabBar>(detail, QStringLiteral("tsFiltro"));
    EXPECT_EQ(tabs->count(), 4);
    EXPECT_EQ(detail->dataset(QStringLiteral("tbAvances"))->RecordCount(), 5);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace

namespace {

// "Actas" lists the month's sample minutes; a committee's attendees and commitments open
// in its tab with their rows.
TEST(SupportRequestsDemo, TheMinutesListAndAMinutesAttendeesOpenWithSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("SupportRequests.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(9541);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Actas"));
    fd::click(item);
    fd::processEvents();
    auto* minutes = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(minutes, nullptr) << demo.messages.texts().join('\n').toStdString();
    TClientDataSet* rows = minutes->dataset(QStringLiteral("tbInforme"));
    ASSERT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate(QStringLiteral("ActaId"), 42));
    minutes->acManager->updateNow();
    for (const auto& [act, dataset, count] : std::vector<std::tuple<const char*, const char*, int>>{
             {"acAsistentes", "tbEtapa", 3}, {"acCompromisos", "tbAvances", 2}}) {
        ASSERT_TRUE(fd::trigger(minutes, QString::fromLatin1(act))) << act;
        fd::processEvents();
        auto* detail = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        ASSERT_NE(detail, nullptr) << act;
        ASSERT_NE(detail, minutes) << act;
        EXPECT_EQ(detail->dataset(QString::fromLatin1(dataset))->RecordCount(), count) << act;
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace

namespace {

// "Seguimiento Diario" lists the month's follow-up days; a day's minute opens with its lines.
TEST(SupportRequestsDemo, TheDailyFollowUpAndADaysMinuteOpenWithSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("SupportRequests.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(9542);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Seguimiento Diario"));
    fd::click(item);
    fd::processEvents();
    auto* days = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(days, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(days->dataset(QStringLiteral("tbInforme"))->RecordCount(), 3);
    days->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(days, QStringLiteral("acAvances")));
    fd::processEvents();
    auto* minute = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(minute, nullptr);
    ASSERT_NE(minute, days);
    EXPECT_EQ(minute->Caption(), QStringLiteral("Acta 41"));
    EXPECT_EQ(minute->dataset(QStringLiteral("tbAvances"))->RecordCount(), 3);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace

namespace {

// A request's "Plan de Trabajo" opens from the board in its tab with the sample tasks.
TEST(SupportRequestsDemo, ARequestsWorkPlanOpensWithSampleTasks)
{
    moduletest::DemoProgram demo({QStringLiteral("SupportRequests.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3350);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* board = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(board, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(board->dataset(QStringLiteral("tbSolicitudes"))->Locate(QStringLiteral("TicketId"), 111));
    board->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(board, QStringLiteral("acPlan")));
    fd::processEvents();
    auto* plan = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan, board);
    EXPECT_EQ(plan->Caption(), QStringLiteral("Plan de Trabajo"));
    EXPECT_EQ(plan->dataset(QStringLiteral("tbPlanes"))->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
