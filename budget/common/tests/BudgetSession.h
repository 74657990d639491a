#pragma once
// The session the budget tests start from: the session parameters hold the budget year
// 2024 and branch 1 "001" "PRINCIPAL"; the session row holds PresuptoMs ("S": budgets
// by branch) as given, where the server puts it.
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "testing/moduletest/ModuleFixture.h"

namespace budgettest {

inline void budgetSession(TdmBase& dm, const char* presuptoMs)
{
    TClientDataSet& prm = *dm.tbSessionPrm;
    prm.Close();
    prm.FieldDefs().Clear();
    prm.FieldDefs().Add(QStringLiteral("VigenciaPr"), ftInteger);
    prm.FieldDefs().Add(QStringLiteral("SucursalId"), ftInteger);
    prm.FieldDefs().Add(QStringLiteral("CodigoSuc"), ftString, 10);
    prm.FieldDefs().Add(QStringLiteral("NombreSuc"), ftString, 60);
    prm.CreateDataSet();
    prm.AppendRecord({2024, 1, "001", "PRINCIPAL"});
    moduletest::putSessionColumn(*dm.tbSession, QStringLiteral("PresuptoMs"), QString::fromLatin1(presuptoMs));
}

} // namespace budgettest
