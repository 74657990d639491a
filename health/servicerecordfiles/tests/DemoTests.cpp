// What a newcomer sees with scripts/run --standin: the RIPS generation opened from the
// ribbon, one filing generated against the demo replies and its folder opened.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ServiceRecordFilesDemo, AFilingIsGeneratedFromTheRibbon)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
    moduletest::DemoProgram demo({QStringLiteral("ServiceRecordFiles.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(480);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Generación de Archivos RIPS"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* form = demo.main->activeForm();
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(form->Caption(), QStringLiteral("Generación de Archivos RIPS"));
    EXPECT_EQ(fd::find<TabSheet>(form, QStringLiteral("tsGenerar"))->Caption(),
              QStringLiteral(" Generación de Archivos RIPS "));

    auto* contrato = fd::find<LookupComboBox>(form, QStringLiteral("dbContratoId"));
    fd::focus(contrato);
    fd::typeText(contrato, QStringLiteral("C-2024-09"));
    QString error;
    ASSERT_TRUE(contrato->validateEdit(&error)) << error.toStdString();
    EXPECT_EQ(fd::find<LookupComboBox>(form, QStringLiteral("dbEntidadId"))->text(), QStringLiteral("EPS001"));
    fd::find<CalcEdit>(form, QStringLiteral("edRemision"))->setValue(15);
    fd::focus(fd::find<QWidget>(form, QStringLiteral("edRemision")));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    const QString folder = ProgramFolder::path() + QStringLiteral("Descargas/RIPS/EPS001/C-2024-09");
    ASSERT_EQ(desktop.folders, QStringList{folder});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 11);
    QFile control(folder + QStringLiteral("/CT000015.txt"));
    ASSERT_TRUE(control.open(QIODevice::ReadOnly));
    const QByteArray text = control.readAll();
    // The session's site is proposed: its enabling code heads the lines.
    const QByteArray first = "110010123402," + naive::today().date().toString(QStringLiteral("dd/MM/yyyy")).toLatin1() +
                             ",US000015,2\r\n";
    EXPECT_TRUE(text.startsWith(first)) << text.toStdString();
}

} // namespace
