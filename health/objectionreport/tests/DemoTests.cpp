// What a newcomer sees with scripts/run --standin: the objections list and the report of
// accumulated open objections opened from the ribbon, run and shown against the demo
// replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ObjectionReportDemo, TheListAndTheAccumulatedObjectionsRunOnTheDemoReplies)
{
    moduletest::DemoProgram demo({QStringLiteral("ObjectionReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* text;
        int rows;
    } cases[] = {{4482, "Relación de Glosas", 3}, {4485, "Informe de Glosas Acumuladas Abiertas", 2}};
    for (const auto& c : cases) {
        QToolButton* item = demo.main->ribbon()->findItem(c.item);
        ASSERT_NE(item, nullptr) << c.item;
        fd::click(item);
        fd::processEvents();
        auto* form = dynamic_cast<ReportLauncherForm*>(demo.main->activeForm());
        ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.text));
        ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(form->tbInforme()->RecordCount(), c.rows) << c.text;
    }
}

} // namespace
