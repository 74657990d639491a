// What a newcomer sees with scripts/run --standin: the modules with the scripts of one,
// and the SQL console running its approved statement, opened from the ribbon against
// the demo replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ModuleCatalogDemo, TheModulesWithTheirScriptsAndTheConsoleOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ModuleCatalog.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());

    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(9491, "Modulos Quorla"));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 4);
    list->tbDatos()->First();
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NombreMod"))->AsString(), QStringLiteral("Modulo Base"));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ModuloId"), 1));
    list->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acScript")));
    auto* scripts = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(scripts, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(scripts->headerValue(0)->text(), QStringLiteral("1 - GESTIÓN SALUD"));
    EXPECT_EQ(scripts->tbDatos()->RecordCount(), 2);

    auto* console = dynamic_cast<CatalogListForm*>(demo.openItem(9492, "Consola SQL"));
    ASSERT_NE(console, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(console->tbDatos()->RecordCount(), 3);
    ASSERT_TRUE(console->tbDatos()->Locate(QStringLiteral("Estado"), QStringLiteral("AC")));
    console->acManager->updateNow();
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(console, QStringLiteral("acEjecutar")));
    auto* result = dynamic_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(result, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(result->tbInforme()->RecordCount(), 3);
    EXPECT_EQ(demo.messages.texts(), QStringList{"Ejecutar la sentencia Consultar ingresos abiertos?"});
}

} // namespace
