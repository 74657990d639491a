#pragma once
// What the budget execution reports' tests start from: the module fixture signed in for
// the budget year 2026 with the run and design rights, the report outputs recorded, a
// clock fixed at the test's moment, and the ways a budget officer drives a report form.
#include "budget/common/BudgetDocReport.h"
#include "budget/common/BudgetExecutionReport.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QGridLayout>

namespace budgettests {

class ExecutionReportFixture : public moduletest::ModuleFixture {
protected:
    ExecutionReportFixture(const QString& ALibrary, const QDateTime& ANow) : ModuleFixture(ALibrary), clock(ANow) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        workParam(QStringLiteral("VigenciaPr"), 2026);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }
    BudgetExecutionForm* launcher(const char* AClass)
    {
        auto* f = qobject_cast<BudgetExecutionForm*>(open(QLatin1String(AClass)));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    BudgetDocReportForm* docLauncher(const char* AClass)
    {
        auto* f = qobject_cast<BudgetDocReportForm*>(open(QLatin1String(AClass)));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    // Runs the form's action; the messages it showed.
    QStringList runAction(ReportLauncherForm* form, const char* AAction)
    {
        messages.clear();
        formdriver::trigger(form, QLatin1String(AAction));
        return messages.texts();
    }
    // The row of the panel's grid that holds the widget (-1 when it is not on it).
    static int panelRow(ReportLauncherForm* AForm, QWidget* AWidget)
    {
        auto* grid = qobject_cast<QGridLayout*>(AForm->tsInforme->layout());
        const int i = grid && AWidget ? grid->indexOf(AWidget) : -1;
        if (i < 0)
            return -1;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        return row;
    }
    // The data view the report opened as that class.
    ReportResultGridForm* view(const char* AClass)
    {
        const formdriver::TestShell::Request* r = request(QLatin1String(AClass));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    ManualClock clock;
    ScopedClock scopedClock{clock};
    report::RecordingReportUi ui;
};

} // namespace budgettests
