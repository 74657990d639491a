// The commission reports' own columns: the paid invoice's commission at the typed
// percentage with and without returns, a return turned negative, and the receipt's
// numbers and days from the sale.
#include "accounting/receivablescommon/CommissionRowMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace commission_tests {

struct Row {
    TClientDataSet ds;
    Row()
    {
        for (const char* f : {"TipoDocId", "Documento", "Alcance", "TipoDocAf", "DocumentoAf", "NroRecibo", "DocumentoNro"})
            ds.FieldDefs().Add(QLatin1String(f), ftString, 20);
        for (const char* f : {"FechaDoc", "FechaPago", "FechaVenta"})
            ds.FieldDefs().Add(QLatin1String(f), ftDateTime);
        for (const char* f : {"SubTotal", "Notas", "TotalFac", "TotalPag", "ValorCon", "ValorComVen", "ValorComPrd", "ValorComGrp",
                              "DiasPago", "PorcentajeRep", "ValcomPorcentaje", "ValorComSinDev"})
            ds.FieldDefs().Add(QLatin1String(f), ftCurrency);
        ds.CreateDataSet();
        ds.Append();
    }
    void set(const char* f, const QVariant& v) { ds.FieldByName(QLatin1String(f))->SetValue(v); }
    QString money(const char* f) const { return ds.FieldByName(QLatin1String(f))->AsCurrency().toString(); }
    QString str(const char* f) const { return ds.FieldByName(QLatin1String(f))->AsString(); }
};

TEST(CommissionRowMath, PaidInvoicesEarnTheTypedPercentageAndReturnsTurnNegative)
{
    struct Case {
        const char* name;
        const char* alcance;
        double subTotal, notas;
        const char* pct;
        QStringList expected;   // SubTotal, TotalFac, ValcomPorcentaje, ValorComSinDev, Notas
    };
    const Case cases[] = {
        {"invoice", "FV", 1000, 200, "5", {"1000", "1190", "50", "40", "200"}},
        {"return", "DV", 1000, 200, "5", {"-1000", "-1190", "-50", "40", "200"}},
        {"no percentage", "FV", 1000, 200, "0", {"1000", "1190", "0", "0", "200"}},
        {"small amounts exact", "FV", 0.5, 0, "0.5", {"0.5", "1190", "0.0025", "0.0025", "0"}},
        {"a half rounds to even once", "FV", 0.0001, 0, "50", {"0.0001", "1190", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        Row r;
        r.set("TipoDocId", "FV");
        r.set("Documento", "123");
        r.set("Alcance", QLatin1String(c.alcance));
        r.set("SubTotal", c.subTotal);
        r.set("Notas", c.notas);
        r.set("TotalFac", 1190.0);
        r.set("FechaDoc", naive::dateTime(2026, 12, 1));
        r.set("FechaPago", naive::dateTime(2026, 12, 11, 12, 0));
        CommissionRowMath::applyPaidInvoice(r.ds, Currency::fromText(c.pct));
        EXPECT_EQ((QStringList{r.money("SubTotal"), r.money("TotalFac"), r.money("ValcomPorcentaje"), r.money("ValorComSinDev"),
                               r.money("Notas")}),
                  c.expected)
            << c.name;
        EXPECT_EQ(r.str("NroRecibo"), QStringLiteral("FV-123")) << c.name;
        EXPECT_EQ(r.money("DiasPago"), QStringLiteral("10.5")) << c.name;
    }
}

TEST(CommissionRowMath, AReceiptNamesTheInvoiceItPaysAndTheDaysFromTheSale)
{
    Row r;
    r.set("TipoDocId", "RC");
    r.set("Documento", "88");
    r.set("TipoDocAf", "FV");
    r.set("DocumentoAf", "123");
    r.set("FechaVenta", naive::dateTime(2026, 11, 1));
    r.set("FechaDoc", naive::dateTime(2026, 12, 1));
    r.set("ValorComVen", 30.0);
    CommissionRowMath::applyCollection(r.ds);
    EXPECT_EQ(r.str("NroRecibo"), QStringLiteral("RC-88"));
    EXPECT_EQ(r.str("DocumentoNro"), QStringLiteral("FV-123"));
    EXPECT_EQ(r.money("DiasPago"), QStringLiteral("30"));
    EXPECT_EQ(r.money("ValorComVen"), QStringLiteral("30"));
    EXPECT_TRUE(r.ds.FieldByName(QStringLiteral("ValcomPorcentaje"))->IsNull());
}

} // namespace commission_tests
