// What a newcomer sees with scripts/run --standin: the referral and readmission reports
// and the Circular 015 file under "Informes Asistenciales" in the health tab, each opening on the demo replies and
// showing its rows in its data view.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ReferralReportDemo, EveryReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("ReferralReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* form;
        const char* view;
        const char* comparison;
        int rows;
    };
    const Item items[] = {
        {4921, "Remisiones de Entrada", "TfrmReferralReportView", "TfrmReferralReportData", nullptr, 3},
        {4922, "Remisiones de Salida", "TfrmReferralReportSalV", "TfrmReferralReportSalD", nullptr, 2},
        {4923, "Reingresos de Urgencias", "TfrmReferralReportRIng", "TfrmReferralReportRInD", "EU", 2},
        {4924, "Reingreso Hospitalización", "TfrmReferralReportRIngHosp", "TfrmReferralReportRIngHspD", nullptr, 2},
        {4925, "Circular 015 del 2016", "TfrmReferralReportC015", "TfrmReferralReportC015Data", nullptr, 2},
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
        if (item.comparison)
            form->editor(QStringLiteral("edTipoInforme"))->setEditValue(QString::fromLatin1(item.comparison));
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
