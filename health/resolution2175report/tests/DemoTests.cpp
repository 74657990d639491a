// What a newcomer sees with scripts/run --standin: "Resolución 2175" in the health tab,
// saving the demo body under Descargas/RES2175 and opening that folder.
#include "shell/program/frmMainUnt.h"

#include "testing/moduletest/DemoFlatFile.h"

namespace {

TEST(Resolution2175ReportDemo, TheFormSavesTheDemoFile)
{
    moduletest::DemoProgram demo({QStringLiteral("Resolution2175Report.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    moduletest::DemoFlatFile run(demo, "Descargas/RES2175");
    auto* f = qobject_cast<ReportLauncherForm*>(demo.openItem(9204, "Resolución 2175"));
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    run.generate(f);
    EXPECT_EQ(run.desktop.folders, QStringList{run.folder});
    EXPECT_EQ(run.names(), QStringList{"REC165ATGE20240331NI900123456.txt"});
    EXPECT_TRUE(run.saved().startsWith("1|900123456|20240301|"));
}

} // namespace
