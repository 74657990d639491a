// What a newcomer sees with scripts/run --standin: "Circular 14 de 2015" opened from the
// ribbon, an insurer listed and the month's file saved under Descargas/Circular14 and opened.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(Circular014ReportDemo, TheMonthsFileIsSavedAndOpenedFromTheRibbon)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
    moduletest::DemoProgram demo({QStringLiteral("Circular014Report.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(9241, "Circular 14 de 2015");
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("frmCircular014ReportView"));

    ASSERT_EQ(moduletest::typeAndLeave(form, QStringLiteral("edEntidadId"), QStringLiteral("EPS001")), QString());
    auto* list = fd::find<QListWidget>(form, QStringLiteral("lbEntidad"));
    ASSERT_EQ(list->count(), 1);
    fd::find<ImageComboBox>(form, QStringLiteral("edMes"))->setEditValue(3);
    fd::find<CalcEdit>(form, QStringLiteral("edAno"))->setValue(2024);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();

    ASSERT_EQ(desktop.opened.size(), 1);
    const QString file = desktop.opened.first();
    EXPECT_TRUE(file.startsWith(ProgramFolder::path() + QStringLiteral("Descargas/Circular14/900123456"))) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral("032024179.txt"))) << file.toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("1|900123456|EPS001|"));
}

} // namespace
