#include "testing/moduletest/DemoReports.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "shell/program/frmMainUnt.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace moduletest {

namespace fd = formdriver;

void expectReportShowsItsRows(DemoProgram& ADemo, const DemoReport& AReport, ReportResultGridForm** AView)
{
    QToolButton* button = ADemo.main->ribbon()->findItem(AReport.id);
    ASSERT_NE(button, nullptr) << AReport.caption;
    EXPECT_EQ(button->text(), QString::fromUtf8(AReport.caption));
    fd::click(button);
    fd::processEvents();
    auto* form = qobject_cast<ReportLauncherForm*>(ADemo.main->activeForm());
    ASSERT_NE(form, nullptr) << AReport.caption << ": " << ADemo.shownTexts();
    EXPECT_EQ(form->objectName(), QString::fromLatin1(AReport.form));
    if (AReport.editor)
        form->editor(QString::fromLatin1(AReport.editor))->setEditValue(QString::fromLatin1(AReport.value));
    fd::trigger(form, QString::fromLatin1(AReport.action));
    fd::processEvents();
    EXPECT_TRUE(ADemo.messages.texts().isEmpty()) << AReport.caption << ": " << ADemo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(ADemo.main->activeForm());
    ASSERT_NE(view, nullptr) << AReport.caption;
    EXPECT_EQ(view->objectName(), QString::fromLatin1(AReport.view));
    EXPECT_EQ(view->gvDatos()->recordCount(), AReport.rows) << AReport.caption;
    if (AView)
        *AView = view;
    ADemo.messages.clear();
}

} // namespace moduletest
