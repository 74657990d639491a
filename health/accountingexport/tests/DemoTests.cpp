// What a newcomer sees with scripts/run --standin: the accounting interface and the
// sales export in the health tab, opening on the demo replies, an event flat file saved
// in Temp/InterfaceContable with its folder shown and its lines in the data view docked
// in the tab, and the sales file saved in Temp and opened.
#include "shell/program/frmMainUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(AccountingExportDemo, TheInterfaceAndTheSalesExportOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("AccountingExport.bpl")}, {QStringLiteral("health"), QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    RecordingDesktopService desktop;
    ScopedDesktopService scoped{desktop};

    auto* tns = qobject_cast<ReportLauncherForm*>(demo.openItem(9261, "Interface Contable A TNS"));
    ASSERT_NE(tns, nullptr) << demo.shownTexts();
    EXPECT_EQ(tns->objectName(), QStringLiteral("TfrmAccountingExportITns"));
    tns->edFechaIni->setDate(QDateTime(QDate(2021, 2, 1), QTime()));
    tns->editor(QStringLiteral("cbTipoCargue"))->setEditValue(QStringLiteral("2"));
    fd::trigger(tns, QStringLiteral("acEvento"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    const QString folder = GetTempDirectory() + QStringLiteral("InterfaceContable");
    EXPECT_EQ(desktop.folders, QStringList{folder});
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Plano_Evento_202102_1.txt")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Log_Cargue_202102_1.txt")));
    fd::trigger(tns, QStringLiteral("acDatos"));
    fd::processEvents();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.shownTexts();
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmAccountingExportData"));
    EXPECT_EQ(view->gvDatos()->recordCount(), 4);
    EXPECT_EQ(view->gvDatos()->cellText(0, view->column(QStringLiteral("TipoDocId"))), QStringLiteral("FE1"));

    auto* sales = qobject_cast<ReportLauncherForm*>(demo.openItem(9264, "Exportar Notas de Inventario"));
    ASSERT_NE(sales, nullptr) << demo.shownTexts();
    EXPECT_EQ(sales->Caption(), QStringLiteral(" Exportar Notas de Inventario"));
    fd::trigger(sales, QStringLiteral("acGenerar"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened.first().endsWith(QStringLiteral("/Plano_Nota_1.csv"))) << desktop.opened.first().toStdString();
    QDir(folder).removeRecursively();
    QFile::remove(desktop.opened.first());
}

} // namespace
