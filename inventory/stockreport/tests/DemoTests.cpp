// What a newcomer sees with scripts/run --standin: "Existencias" in the inventory tab
// opening the existences report on the demo replies, its classifications on the panel,
// and its data view docked in the tab with the demo rows broken down into their units;
// and the module's other stock reports, each from its own entry.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(StockReportDemo, TheExistencesOpenFromTheRibbonAndShowTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("StockReport.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(931);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Existencias"));
    fd::click(button);
    fd::processEvents();
    auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmStockReportView"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasI1")->text(), QStringLiteral("LINEA I&nicial :"));

    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmStockReportData"));
    EXPECT_EQ(view->gvDatos()->recordCount(), 5);
    // 1,300 tablets in boxes of 100 and blisters of 10: thirteen boxes.
    TClientDataSet* rows = view->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("CodigoProd"), QStringLiteral("ACET500")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("vcantidad3"))->AsCurrency(), Currency::fromInt(13));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ValorTotal"))->AsCurrency(), Currency::fromInt(111150));
}

// Each of the other stock reports opens from its ribbon entry on the demo replies and
// shows its rows in its data view.
TEST(StockReportDemo, TheOtherStockReportsOpenFromTheRibbonAndShowTheirRows)
{
    struct Case {
        int item;
        const char *caption, *form, *view;
        int rows;
    };
    const Case cases[] = {
        {9521, "Existencias por Ingresos", "TfrmStockReportVSal", "TfrmStockReportDSal", 3},
        {9522, "Existencias Menor a la Mínima", "TfrmStockReportEMin", "TfrmStockReportDMin", 3},
        {9523, "Informe de Consumos", "TfrmStockReportVCns", "TfrmStockReportDCns", 3},
        {9524, "Medicamentos", "TfrmStockReportVMed", "TfrmStockReportDMed", 3},
        {9525, "Medicamentos Por Prestador", "TfrmStockReportVPre", "TfrmStockReportDPre", 3},
        {9526, "Saldos de Inventario por Cuenta Contable", "TfrmStockReportVscc", "TfrmStockReportDSCC", 3},
    };
    moduletest::DemoProgram demo({QStringLiteral("StockReport.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    for (const Case& c : cases) {
        QToolButton* button = demo.main->ribbon()->findItem(c.item);
        ASSERT_NE(button, nullptr) << c.item;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        fd::click(button);
        fd::processEvents();
        auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
        ASSERT_NE(form, nullptr) << c.form << demo.shownTexts();
        EXPECT_EQ(form->objectName(), QLatin1String(c.form));
        fd::trigger(form, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << c.form << demo.shownTexts();
        auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << c.form;
        EXPECT_EQ(view->objectName(), QLatin1String(c.view));
        EXPECT_EQ(view->tbInforme()->RecordCount(), c.rows) << c.view;
    }
}

} // namespace
