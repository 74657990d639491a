// The InitialExpenseBudget module in the demo, as a newcomer opens it from the menu.
#include "budget/common/tests/InitialBudgetDemo.h"

namespace {

TEST(InitialExpenseBudgetDemo, TheBudgetMenuOpensTheDocumentsAndTheirLines)
{
    initialbudgettest::demoOpensTheDocumentsAndTheirLines("InitialExpenseBudget.bpl", 3416, "Modificaciones Presupuesto Egresos");
}

} // namespace
