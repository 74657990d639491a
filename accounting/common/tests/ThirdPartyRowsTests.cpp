// Third parties merged under their auxiliary accounts, and the movement totals that
// count auxiliary rows only, or class rows only.
#include "accounting/common/ThirdPartyRows.h"

#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

void balance(TClientDataSet& ds, const QList<QVariantList>& rows)
{
    for (const auto& [name, type] : {std::pair{"CuentaId", ftString}, std::pair{"NumeroNit", ftString},
                                     std::pair{"NombreCuenta", ftString}, std::pair{"Terceros", ftString},
                                     std::pair{"SaldoAnt", ftCurrency}, std::pair{"Debitos", ftCurrency},
                                     std::pair{"Creditos", ftCurrency}, std::pair{"NuevoSaldo", ftCurrency}})
        ds.FieldDefs().Add(QLatin1String(name), type, type == ftString ? 120 : 0);
    ds.CreateDataSet();
    for (const QVariantList& r : rows)
        ds.AppendRecord(r);
}

void byThirdParty(TClientDataSet& ds, const QList<QVariantList>& rows)
{
    for (const auto& [name, type] : {std::pair{"CuentaId", ftString}, std::pair{"NumeroNit", ftString},
                                     std::pair{"NombreTerc", ftString}, std::pair{"SaldoAnt", ftCurrency},
                                     std::pair{"Debitos", ftCurrency}, std::pair{"Creditos", ftCurrency},
                                     std::pair{"NuevoSaldo", ftCurrency}})
        ds.FieldDefs().Add(QLatin1String(name), type, type == ftString ? 120 : 0);
    ds.CreateDataSet();
    for (const QVariantList& r : rows)
        ds.AppendRecord(r);
}

QStringList rowsOf(TClientDataSet& ds)
{
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName(QStringLiteral("CuentaId"))->AsString() + QLatin1Char('|') + ds.FieldByName(QStringLiteral("NombreCuenta"))->AsString()
                   + QLatin1Char('|') + ds.FieldByName(QStringLiteral("Debitos"))->AsString();
    return out;
}

TEST(ThirdPartyRows, ThirdPartiesFollowOnlyAuxiliaryAccountsKeptByThirdParty)
{
    TClientDataSet bal;
    balance(bal, {{"1105", "", "CAJA", "S", 0, 9, 0, 9},
                  {"1105.01", "", "CAJA GENERAL", "S", 0, 7, 0, 7},
                  {"1105.02", "", "CAJA MENOR", "N", 0, 2, 0, 2},
                  {"1110.01", "", "BANCOS", "S", 0, 1, 0, 1}});
    TClientDataSet ter;
    byThirdParty(ter, {{"1105.02", "1", "NO VA", 0, 2, 0, 2},
                       {"1105.01", "9", "ZETA", 0, 3, 0, 3},
                       {"1105", "8", "NO VA TAMPOCO", 0, 9, 0, 9},
                       {"1105.01", "7", "ACME", 0, 4, 0, 4}});
    TClientDataSet out;
    mergeThirdPartyRows(bal, ter, out);
    EXPECT_EQ(rowsOf(out), (QStringList{"1105|CAJA|9", "1105.01|CAJA GENERAL|7", "1105.01|ACME|4", "1105.01|ZETA|3",
                                        "1105.02|CAJA MENOR|2", "1110.01|BANCOS|1"}));
    // The totals are taken over the balance before the merge: auxiliaries only (7 + 2 + 1).
    EXPECT_EQ(movementTotals(bal).debitos, Currency::fromInt(10));
    EXPECT_EQ(bal.RecNo(), 1);

    // No detail by third party in the reply: the balance alone.
    TClientDataSet none;
    TClientDataSet alone;
    mergeThirdPartyRows(bal, none, alone);
    EXPECT_EQ(alone.RecordCount(), 4);
}

TEST(ThirdPartyRows, ClassTotalsCountOnlyTheOneDigitRows)
{
    TClientDataSet bal;
    balance(bal, {{"1", "", "ACTIVO", "N", 0, 12, 5, 7},
                  {"11", "", "DISPONIBLE", "N", 0, 12, 5, 7},
                  {"1105.01", "", "CAJA GENERAL", "N", 0, 12, 5, 7},
                  {"2", "", "PASIVO", "N", 0, 3, 10, -7}});
    const MovementTotals totals = movementTotals(bal, TotalRows::Classes);
    EXPECT_EQ(totals.debitos, Currency::fromInt(15));
    EXPECT_EQ(totals.creditos, Currency::fromInt(15));
    EXPECT_EQ(movementTotals(bal).debitos, Currency::fromInt(12));
}

} // namespace
