// What a newcomer sees with scripts/run --standin: "Plano PRED - MediMas" in the health tab,
// saving the demo body under Descargas/PRED/EPS01 and opening that folder.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PredFilesDemo, TheFormSavesTheDemoFile)
{
    moduletest::DemoProgram demo({QStringLiteral("PredFiles.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    RecordingDesktopService desktop;
    ScopedDesktopService scoped{desktop};
    const QString folder = ProgramFolder::path() + QStringLiteral("Descargas/PRED/EPS01");
    QDir(folder).removeRecursively();
    auto* f = qobject_cast<ReportLauncherForm*>(demo.openItem(9203, "Plano PRED - MediMas"));
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    f->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime()));
    f->edFechaFin->setDate(QDateTime(QDate(2024, 3, 31), QTime()));
    ASSERT_TRUE(f->editor(QStringLiteral("dbEntidadId")));
    f->editor(QStringLiteral("dbEntidadId"))->setEditValue(QStringLiteral("EPS01"));
    f->editor(QStringLiteral("dbEntidadId"))->setTag(31);
    f->editor(QStringLiteral("edEnvio"))->setEditValue(7);
    fd::trigger(f, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(desktop.folders, QStringList{folder});
    const QStringList saved = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved.first().endsWith(QStringLiteral("-00007.txt"))) << saved.first().toStdString();
    QFile file(folder + QLatin1Char('/') + saved.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("1|900123456|00007|"));
}

} // namespace
