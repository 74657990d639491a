// What a newcomer sees with scripts/run --standin: "Periodos de Liquidación" opened from
// the ribbon against the demo replies, both frequencies, open and closed periods.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(PayrollPeriodsDemo, TheListOpensFromTheRibbonOnTheFirstOpenPeriod)
{
    moduletest::DemoProgram demo({QStringLiteral("PayrollPeriods.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(3166, "Periodos de Liquidación"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->tbDatos()->RecordCount(), 6);
    EXPECT_EQ(list->tbDatos()->FieldByName("NombrePer")->AsString(), QStringLiteral("Marzo 2024 - Segunda Quincena"));
    list->updateActions();
    EXPECT_EQ(list->acManager->find(QStringLiteral("acEstado"))->text(), QStringLiteral("Cerrar Período"));
    EXPECT_TRUE(list->acManager->find(QStringLiteral("acEstado"))->isEnabled());
    EXPECT_EQ(demo.shownTexts(), std::string()) << demo.shownTexts();
}

} // namespace
