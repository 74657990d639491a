// What a newcomer sees with scripts/run --standin: "Informes Asistenciales" in the health
// tab opening each care report on the demo replies, and each report's data view docked in
// its tab with the demo rows.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(CareReportsDemo, EveryReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("CareReports.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* form;
        const char* view;
        int rows;
    };
    const Item items[] = {
        {4901, "Pacientes Fallecidos", "TfrmCareReportsMueV", "TfrmCareReportsMueD", 2},
        {4902, "Censo Diario", "TfrmCareReportsCenV", "TfrmCareReportsCenD", 3},
        {4903, "Informe de Abortos", "TfrmCareReportsAbrV", "TfrmCareReportsAbrD", 2},
        {4904, "Medicamentos Administrados", "TfrmCareReportsMedV", "TfrmCareReportsMedD", 2},
        {4905, "Pacientes Hospitalizados", "TfrmCareReportsHosV", "TfrmCareReportsHosD", 2},
        {4906, "Registros sin Factura", "TfrmCareReportsView", "TfrmCareReportsData", 2},
        {4907, "Atenciones / Facturación", "TfrmCareReportsAPen", "TfrmCareReportsAPnD", 2},
    };
    for (const Item& item : items) {
        QToolButton* button = demo.main->ribbon()->findItem(item.id);
        ASSERT_NE(button, nullptr) << item.caption;
        EXPECT_EQ(button->text(), QString::fromUtf8(item.caption));
        fd::click(button);
        fd::processEvents();
        auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
        ASSERT_NE(form, nullptr) << item.caption << ": " << demo.shownTexts();
        EXPECT_EQ(form->objectName(), QString::fromLatin1(item.form));
        fd::trigger(form, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << item.caption << ": " << demo.shownTexts();
        auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << item.caption;
        EXPECT_EQ(view->objectName(), QString::fromLatin1(item.view));
        EXPECT_EQ(view->gvDatos()->recordCount(), item.rows) << item.caption;
        demo.messages.clear();
    }
}

} // namespace
