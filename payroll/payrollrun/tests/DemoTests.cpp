// What a newcomer sees with scripts/run --standin: the payroll run opened from the ribbon
// against the demo replies, the sheets of the latest fortnight, a liquidation whose list
// of errors is saved and opened, and the monthly period's sheets.
#include "shell/program/frmMainUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QApplication>
#include <functional>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PayrollRunDemo, TheRunOpensFromTheRibbonAndALiquidationListsItsErrors)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop(desktop);
    moduletest::DemoProgram demo({QStringLiteral("PayrollRun.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(3161);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Liquidación Nómina"));
    fd::click(button);
    fd::processEvents();
    TfrmBase* view = demo.main->activeForm();
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Liquidación Nómina"));
    auto* periodo = fd::find<ImageComboBox>(view, QStringLiteral("cbPeriodoId"));
    EXPECT_EQ(periodo->currentText(), QStringLiteral("ENERO 2024 - SEGUNDA QUINCENA"));
    auto* sheets = view->findChild<TClientDataSet*>(QStringLiteral("tbPlanillas"));
    ASSERT_EQ(sheets->RecordCount(), 3);
    ASSERT_TRUE(sheets->Locate(QStringLiteral("PlanillaId"), 3));
    EXPECT_EQ(sheets->FieldByName(QStringLiteral("NombreTNom"))->AsString(),
              QStringLiteral("NOMINA ADMINISTRATIVA, NOMINA ASISTENCIAL"));
    EXPECT_EQ(sheets->FieldByName(QStringLiteral("ParaFiscalCalc"))->AsString(), QStringLiteral("NM-346"));

    ASSERT_TRUE(sheets->Locate(QStringLiteral("PlanillaId"), 1));
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acLiquidar")));
    fd::processEvents();
    EXPECT_EQ(sheets->FieldByName(QStringLiteral("CausaEst"))->AsString(), QStringLiteral("LIQ"));
    QFile errores(GetTempDirectory() + QStringLiteral("Liquidación_Nómina_1.txt"));
    ASSERT_TRUE(errores.open(QIODevice::ReadOnly)) << demo.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(errores.readAll().startsWith("EMPLEADO 1020 - RUIZ PE\xD1" "A"));
    EXPECT_EQ(desktop.opened.size(), 1);

    auto* frecuencia = fd::find<ImageComboBox>(view, QStringLiteral("cbFrecuencia"));
    frecuencia->setCurrentIndex(1);
    fd::processEvents();
    EXPECT_EQ(periodo->currentText(), QStringLiteral("ENERO 2024"));
    EXPECT_EQ(sheets->RecordCount(), 1);
}

TEST(PayrollRunDemo, TheLiquidatedSheetOpensByEmployeeWithItsConceptsAndDetail)
{
    moduletest::DemoProgram demo({QStringLiteral("PayrollRun.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    fd::click(demo.main->ribbon()->findItem(3161));
    fd::processEvents();
    TfrmBase* view = demo.main->activeForm();
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* sheets = view->findChild<TClientDataSet*>(QStringLiteral("tbPlanillas"));
    ASSERT_TRUE(sheets->Locate(QStringLiteral("PlanillaId"), 2));
    auto* detalle = fd::find<Action>(view, QStringLiteral("acDetalle"));
    detalle->update();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* empl = demo.main->activeForm();
    ASSERT_NE(empl, nullptr);
    ASSERT_EQ(empl->Caption(), QStringLiteral("Planilla de Nómina")) << demo.messages.texts().join('\n').toStdString();
    auto* grid = fd::find<GridView>(empl, QStringLiteral("tvDatos"));
    EXPECT_EQ(grid->recordCount(), 3);
    ASSERT_NE(grid->columnByField(QStringLiteral("Concepto_15")), nullptr);
    ASSERT_TRUE(fd::trigger(empl, QStringLiteral("acDetalle")));
    fd::processEvents();
    EXPECT_FALSE(fd::find<QWidget>(empl, QStringLiteral("pnDetalle"))->isHidden());
    EXPECT_TRUE(fd::find<Memo>(empl, QStringLiteral("mmLiquidaLog"))->Text().startsWith(QStringLiteral("SUELDO")))
        << demo.messages.texts().join('\n').toStdString();

    // The first employee's history of liquidations, in the same tab.
    auto* employees = empl->findChild<TClientDataSet*>(QStringLiteral("tbLiquida"));
    ASSERT_TRUE(employees->Locate(QStringLiteral("ContratoId"), 1020));
    ASSERT_TRUE(fd::trigger(empl, QStringLiteral("acHistorico")));
    fd::processEvents();
    TfrmBase* hist = demo.main->activeForm();
    ASSERT_NE(hist, nullptr);
    ASSERT_EQ(hist->Caption(), QStringLiteral("Histórico x Empleado")) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(fd::find<GridView>(hist, QStringLiteral("tvDatos"))->recordCount(), 2);
    EXPECT_EQ(fd::find<QLabel>(hist, QStringLiteral("lbFechaIngreso"))->text(), QStringLiteral("01/03/2021"));
}

// The sheet's reports from the run's "Informes": the totals by concept previewed and the
// bank file of the dispersion saved in Temp/PlanosBanco, the pay slips and the sheet
// previewed.
TEST(PayrollRunDemo, TheSheetsTotalsAndBankDispersionOpenWithTheirData)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop(desktop);
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    struct Unset {
        ~Unset() { report::ReportUi::setInstance(nullptr); }
    } unset;
    moduletest::DemoProgram demo({QStringLiteral("PayrollRun.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* view = demo.openItem(3161, "Liquidación Nómina");
    ASSERT_NE(view, nullptr) << demo.shownTexts();
    auto* sheets = view->findChild<TClientDataSet*>(QStringLiteral("tbPlanillas"));
    ASSERT_TRUE(sheets->Locate(QStringLiteral("PlanillaId"), 2));
    const auto modal = [](const char* cls, std::function<void(TfrmBase&)> fn) {
        QTimer::singleShot(0, [cls, fn] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = w->isVisible() ? w->findChild<TfrmBase*>(QLatin1String(cls)) : nullptr) {
                    fn(*f);
                    fd::find<QPushButton>(f, QStringLiteral("btCancelar"))->click();
                    return;
                }
        });
    };

    QString empleados;
    modal("frmPayrollRunTCon", [&](TfrmBase& f) {
        empleados = fd::find<QLabel>(&f, QStringLiteral("lbEmpleados"))->text();
        fd::find<ImageComboBox>(&f, QStringLiteral("cbOrden"))->setItemIndex(3);
        fd::find<Action>(&f, QStringLiteral("acPreliminar"))->execute();
    });
    auto* totales = fd::find<Action>(view, QStringLiteral("acTotales"));
    totales->update();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acTotales")));
    fd::processEvents();
    EXPECT_EQ(empleados, QStringLiteral("3 Empleados"));
    ASSERT_EQ(ui.entries.size(), 1u) << demo.shownTexts();
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PAYROLLRUNTGRP"));

    modal("frmPayrollRunDisp", [&](TfrmBase& f) {
        fd::find<ImageComboBox>(&f, QStringLiteral("dbCuenta"))->setItemIndex(1);
        fd::find<Action>(&f, QStringLiteral("acPlanos"))->execute();
    });
    auto* dispersion = fd::find<Action>(view, QStringLiteral("acDispersion"));
    dispersion->update();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acDispersion")));
    fd::processEvents();
    QFile plano(GetTempDirectory() + QStringLiteral("PlanosBanco/BANCO DE BOGOTA102_1.txt"));
    ASSERT_TRUE(plano.open(QIODevice::ReadOnly)) << demo.shownTexts();
    EXPECT_TRUE(plano.readAll().startsWith("1900123456"));
    EXPECT_EQ(desktop.folders.size(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();

    // The pay slips of the sheet on the basic design, and the sheet itself.
    QString slips;
    int formatos = 0;
    modal("frmPayrollRunIDsp", [&](TfrmBase& f) {
        slips = fd::find<QLabel>(&f, QStringLiteral("lbEmpleados"))->text();
        formatos = fd::find<ImageComboBox>(&f, QStringLiteral("cbFormato"))->count();
        fd::find<Action>(&f, QStringLiteral("acPreliminar"))->execute();
    });
    auto* desprendibles = fd::find<Action>(view, QStringLiteral("acDesprendibles"));
    desprendibles->update();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acDesprendibles")));
    fd::processEvents();
    EXPECT_EQ(slips, QStringLiteral("3 Empleados")) << demo.shownTexts();
    EXPECT_EQ(formatos, 2);
    ASSERT_EQ(ui.entries.size(), 2u) << demo.shownTexts();
    EXPECT_EQ(ui.entries[1].dataSets, (QStringList{"Empleado", "Liquidacion", "Periodo", "Empresa"}));

    modal("frmPayrollRunIPln", [&](TfrmBase& f) { fd::find<Action>(&f, QStringLiteral("acPreliminar"))->execute(); });
    auto* planilla = fd::find<Action>(view, QStringLiteral("acPlanilla"));
    planilla->update();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPlanilla")));
    fd::processEvents();
    ASSERT_EQ(ui.entries.size(), 3u) << demo.shownTexts();
    EXPECT_EQ(ui.entries[2].dataSets, (QStringList{"Planilla", "Empleado", "Empresa"}));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
