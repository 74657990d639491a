// What a newcomer sees with scripts/run --standin: "Circular 030 de 2013" and "Interface
// Facturación" under "Facturación" in the health tab, opening on the demo replies: the
// account tree shown, the Circular 030 file saved and opened, the billing interface's
// data file and load log saved and their folder shown.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

QByteArray savedBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(DebtReconciliationFileDemo, BothGeneratorsOpenFromTheRibbonAndSaveTheirFiles)
{
    moduletest::DemoProgram demo({QStringLiteral("DebtReconciliationFile.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    RecordingDesktopService desktop;
    ScopedDesktopService scoped{desktop};

    QObject* circular = demo.openItem(9221, "Circular 030 de 2013");
    ASSERT_NE(circular, nullptr) << demo.shownTexts();
    auto* tree = circular->findChild<CheckStateTree*>(QStringLiteral("cbRegimen"));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("1 - ACTIVOS"));
    tree->clickNode(tree->topLevelItem(0));
    circular->findChild<DateEdit*>(QStringLiteral("edFechaFin"))->setDate(QDateTime(QDate(2024, 12, 31), QTime()));
    fd::click(circular->findChild<QPushButton*>(QStringLiteral("btAceptar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].startsWith(ProgramFolder::path() + QStringLiteral("Descargas/Circular30/SAC165FIPS20241231NI")))
        << desktop.opened[0].toStdString();
    EXPECT_TRUE(savedBytes(desktop.opened[0]).startsWith("1|NI|"));

    QObject* billing = demo.openItem(9222, "Interface Facturación");
    ASSERT_NE(billing, nullptr) << demo.shownTexts();
    billing->findChild<DateEdit*>(QStringLiteral("edFechaIni"))->setDate(QDateTime(QDate(2024, 11, 1), QTime()));
    fd::click(billing->findChild<QPushButton*>(QStringLiteral("btAceptar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    const QString folder = ProgramFolder::path() + QStringLiteral("Descargas/Cartera_TNS");
    EXPECT_EQ(desktop.folders, QStringList{folder});
    EXPECT_TRUE(savedBytes(folder + QStringLiteral("/Facturacion_202411.txt")).startsWith("FV;1001;"));
    EXPECT_EQ(savedBytes(folder + QStringLiteral("/Facturacion_202411_Log.txt")), QByteArray("Facturas exportadas: 2\r\n"));
}

} // namespace
