// What a newcomer sees with scripts/run --standin: receivables by age opened from the
// menu, shown as data with the age columns titled from the company's limits and the
// notice to customers offered.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAction>

#include <gtest/gtest.h>

namespace receivablesreports_demo {

namespace fd = formdriver;

TEST(ReceivablesReportsDemo, ReceivablesByAgeAsData)
{
    moduletest::DemoProgram demo({QStringLiteral("ReceivablesReports.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(831, "Cartera por Edades"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->Caption(), QStringLiteral("Cartera por Edades"));

    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
    fd::processEvents();
    auto* data = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(data, nullptr) << demo.shownTexts();
    EXPECT_EQ(data->tvDatos->recordCount(), 20);
    EXPECT_EQ(data->column(QStringLiteral("tvDatosSaldoDoc4"))->Caption(), QStringLiteral("91-180 días"));
    EXPECT_TRUE(fd::find<QAction>(data, "acGestionar")->isVisible());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

TEST(ReceivablesReportsDemo, CollectionsAndCommissionsAsData)
{
    moduletest::DemoProgram demo({QStringLiteral("ReceivablesReports.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    struct Case {
        int item;
        const char* caption;
        const char* view;
        int rows;
    };
    const Case cases[] = {{833, "Informe de Recaudos", "TfrmReceivablesReportsDPag", 6},
                          {836, "Comisiones por Facturas Canceladas", "TfrmReceivablesReportsDCRc", 4},
                          {837, "Comisiones por días de Cobro", "TfrmReceivablesReportsDCom", 6}};
    for (const Case& c : cases) {
        auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(c.item, c.caption));
        ASSERT_NE(form, nullptr) << c.caption << demo.shownTexts();
        // The commissions by days need their percentages (a fresh user has none).
        for (int n = 1; n <= 5 && c.item == 837; ++n)
            form->editor(QStringLiteral("Porc%1").arg(n))->setEditValue(QString::number(6 - n));
        ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
        fd::processEvents();
        auto* data = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(data, nullptr) << c.caption << demo.shownTexts();
        EXPECT_EQ(data->formClassName(), QLatin1String(c.view));
        EXPECT_EQ(data->tvDatos->recordCount(), c.rows) << c.caption;
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace receivablesreports_demo
