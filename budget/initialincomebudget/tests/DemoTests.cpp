// The InitialIncomeBudget module in the demo, as a newcomer opens it from the menu.
#include "budget/common/tests/InitialBudgetDemo.h"

namespace {

TEST(InitialIncomeBudgetDemo, TheBudgetMenuOpensTheDocumentsAndTheirLines)
{
    initialbudgettest::demoOpensTheDocumentsAndTheirLines("InitialIncomeBudget.bpl", 3417, "Modificaciones Presupuesto Ingresos");
}

} // namespace
