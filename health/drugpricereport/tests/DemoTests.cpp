// What a newcomer sees with scripts/run --standin: both SISMED forms in the health tab,
// each saving the demo body under Descargas/SISMED and opening that folder.
#include "shell/program/frmMainUnt.h"

#include "testing/moduletest/DemoFlatFile.h"

namespace {

TEST(DrugPriceReportDemo, BothSismedFormsSaveTheDemoFile)
{
    moduletest::DemoProgram demo({QStringLiteral("DrugPriceReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    moduletest::DemoFlatFile run(demo, "Descargas/SISMED");
    for (const auto& [item, caption] : {std::pair{9201, "Archivo SISMED - Circular 06 de 2018"},
                                        std::pair{9202, "Archivo SISMED - Circular 06 por Periodo"}}) {
        auto* f = qobject_cast<ReportLauncherForm*>(demo.openItem(item, caption));
        ASSERT_NE(f, nullptr) << demo.shownTexts();
        run.generate(f);
    }
    EXPECT_EQ(run.desktop.folders, (QStringList{run.folder, run.folder}));
    EXPECT_EQ(run.names(), QStringList{"MED100MPRE20240331NI000900123456.txt"});
    EXPECT_TRUE(run.saved().startsWith("1|900123456|2024|03|"));
}

} // namespace
