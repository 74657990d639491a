// What a newcomer sees with scripts/run --standin: "Plano PRED - MediMas" in the health
// tab, saving the demo body under Descargas/PRED and the insurer's code, and opening
// that folder.
#include "shell/program/frmMainUnt.h"

#include "platform/widgets/DataEditor.h"
#include "testing/moduletest/DemoFlatFile.h"

namespace {

TEST(PredFilesDemo, TheFormSavesTheDemoFile)
{
    moduletest::DemoProgram demo({QStringLiteral("PredFiles.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    moduletest::DemoFlatFile run(demo, "Descargas/PRED/EPS01");
    auto* f = qobject_cast<ReportLauncherForm*>(demo.openItem(9203, "Plano PRED - MediMas"));
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    f->editor(QStringLiteral("dbEntidadId"))->setEditValue(QStringLiteral("EPS01"));
    f->editor(QStringLiteral("dbEntidadId"))->setTag(31);
    f->editor(QStringLiteral("edEnvio"))->setEditValue(7);
    run.generate(f);
    EXPECT_EQ(run.desktop.folders, QStringList{run.folder});
    EXPECT_EQ(run.names(), QStringList{"9001234560-00007.txt"});
    EXPECT_TRUE(run.saved().startsWith("1|900123456|00007|"));
}

} // namespace
