// What a newcomer sees with scripts/run --standin: the five appointment reports in the
// health tab's care reports, each opening on the demo replies and showing its data view
// docked in its tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(AppointmentReportDemo, TheFiveReportsOpenFromTheRibbonAndShowTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("AppointmentReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* view;
        int rows;
        bool summary;
    };
    const Item items[] = {{4930, "Informe de Citas Médicas", "TfrmAppointmentReportData", 30, false},
                          {4931, "Resumen Citas Médicas", "TfrmAppointmentReportData", 30, true},
                          {4932, "Informe de Servicios Agendados", "TfrmAppointmentReportDatS", 18, false},
                          {4933, "Citas Médicas Anuladas", "TfrmAppointmentReportAnlD", 8, false},
                          {4934, "Citas en Lista de Espera", "TfrmAppointmentReportLstD", 10, false}};
    for (const Item& item : items) {
        auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(item.id, item.caption));
        ASSERT_NE(form, nullptr) << item.caption << demo.shownTexts();
        fd::trigger(form, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << item.caption << demo.shownTexts();
        auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << item.caption;
        EXPECT_EQ(view->objectName(), QString::fromLatin1(item.view));
        EXPECT_EQ(view->summaryShown(), item.summary) << item.caption;
        EXPECT_EQ(view->gvDatos()->recordCount(), item.rows) << item.caption;
        demo.messages.clear();
    }
}

} // namespace
