#pragma once
// The session parameters the budget tests start from: the budget year 2024, branch 1
// "001" "PRINCIPAL", and PresuptoMs ("S": budgets by branch) as given.
#include "platform/data/ClientDataSet.h"

namespace budgettest {

inline void budgetSession(TClientDataSet& prm, const char* presuptoMs)
{
    prm.Close();
    prm.FieldDefs().Clear();
    prm.FieldDefs().Add(QStringLiteral("VigenciaPr"), ftInteger);
    prm.FieldDefs().Add(QStringLiteral("SucursalId"), ftInteger);
    prm.FieldDefs().Add(QStringLiteral("CodigoSuc"), ftString, 10);
    prm.FieldDefs().Add(QStringLiteral("NombreSuc"), ftString, 60);
    prm.FieldDefs().Add(QStringLiteral("PresuptoMs"), ftString, 1);
    prm.CreateDataSet();
    prm.AppendRecord({2024, 1, "001", "PRINCIPAL", presuptoMs});
}

} // namespace budgettest
