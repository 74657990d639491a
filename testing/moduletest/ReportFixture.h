#pragma once
// The module fixture of report forms: the signed-in user 7 with every right, the
// session's site 4 "S01" NORTE, a recording report output (what was printed, previewed
// or designed, with the datasets bound) and no site known to the site look-up; the
// report's parameter form opened as the shell does and its actions run as the user
// runs them.
//
//   class MyReportTest : public moduletest::ReportFixture {
//   protected:
//       MyReportTest() : ReportFixture(QStringLiteral("MYREPORT.BPL")) {}
//   };
//   ReportLauncherForm* form = launcher("TfrmMyReportView");
//   EXPECT_EQ(runReport(form, "acImprime"), QStringList());   // the messages shown
//   ReportResultGridForm* view = dataView("TfrmMyReportData");
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

namespace moduletest {

class ReportFixture : public ModuleFixture {
protected:
    explicit ReportFixture(QString libraryName) : ModuleFixture(std::move(libraryName)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("NORTE"));
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("THospital.getSedeXCodigo"),
              Reply().table("result", {"SedeId:I", "CodigoSede", "NombreSede"}, {}).json());
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    // The parameter form of that class, opened from the module with those parameter
    // lines (a test failure naming what was shown when it does not open).
    ReportLauncherForm* launcher(const char* className, const QStringList& lines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QString::fromLatin1(className), lines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    // Runs the form's action as the user does: the messages it showed.
    QStringList runReport(QObject* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

    // The latest data view of that class the report opened (nullptr when none is open).
    ReportResultGridForm* dataView(const char* className) const
    {
        const auto* r = request(QString::fromLatin1(className));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    // The link cell of the view's focused row shows the hand and, double-clicked, opens
    // the voucher form in the same tab with those lines.
    void expectOpensVoucher(ReportResultGridForm* AView, const char* AColumn, const QStringList& ALines)
    {
        GridView* grid = AView->tvDatos;
        GridColumn* column = grid->columnByName(QString::fromLatin1(AColumn));
        ASSERT_NE(column, nullptr) << AColumn;
        EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, grid->focusedSourceRow()), column), Qt::PointingHandCursor) << AColumn;
        grid->OnCellDblClick(column);
        const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
        ASSERT_NE(docm, nullptr) << AColumn;
        EXPECT_EQ(docm->params, ALines) << AColumn;
        EXPECT_EQ(docm->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
        EXPECT_TRUE(docm->sameForm);
    }

    report::RecordingReportUi ui;
};

} // namespace moduletest
