// The sales report's row rules over 100,000 result rows (commissions, discount
// percentage, voided documents, returns, hidden costs), each in exact currency with
// halves to even: the pure rules alone, and the whole of them as the rows load, read
// from and written back to a client dataset.
#include "platform/data/ClientDataSet.h"
#include "sales/salesreport/SalesReportRules.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace SalesReport;

constexpr int kRows = 100000;

Row row(int n)
{
    Row r;
    for (int f = 0; f < FieldCount; ++f)
        r.has.set(f);
    r.value[SubTotal] = Currency::fromRaw(12345678 + n * 37);
    r.value[Comision] = Currency::fromRaw(33333);
    r.value[ComGrupo] = Currency::fromRaw(25000);
    r.value[Comisionprod] = Currency::fromRaw(10000 + n % 7);
    r.value[TotalDes] = Currency::fromRaw(n % 3 ? 1000000 : 0);
    r.value[TotalRet] = Currency::fromRaw(300000);
    r.value[CostoMov] = Currency::fromRaw(7000000);
    r.estado = n % 50 == 0 ? QStringLiteral("AN") : QString();
    r.alcance = n % 20 == 0 ? QStringLiteral("DV") : QStringLiteral("FV");
    return r;
}

void BM_RowRules(benchmark::State& state)
{
    std::vector<Row> rows;
    rows.reserve(kRows);
    for (int n = 0; n < kRows; ++n)
        rows.push_back(row(n));
    for (auto _ : state) {
        for (Row r : rows) {
            applyRowRules(r, Kind::Invoice, false);
            benchmark::DoNotOptimize(r.value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RowRules)->Unit(benchmark::kMillisecond);

// The same rules on dataset rows, through the field lookups and write-backs of a load.
void BM_RowRulesOnDataSet(benchmark::State& state)
{
    TClientDataSet ds;
    for (const QString& f : fieldNames())
        ds.FieldDefs().Add(f, ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    ds.FieldDefs().Add(QStringLiteral("Alcance"), ftString, 2);
    ds.CreateDataSet();
    for (int n = 0; n < kRows; ++n) {
        const Row r = row(n);
        ds.Append();
        for (int f = 0; f < FieldCount; ++f)
            ds.FieldByName(fieldNames()[f])->SetAsCurrency(r.value[f]);
        ds.FieldByName(QStringLiteral("Estado"))->SetAsString(r.estado);
        ds.FieldByName(QStringLiteral("Alcance"))->SetAsString(r.alcance);
        ds.Post();
    }
    for (auto _ : state) {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            Row r;
            for (int f = 0; f < FieldCount; ++f) {
                r.has.set(f);
                r.value[f] = ds.Fields(f)->AsCurrency();
            }
            r.estado = ds.Fields(FieldCount)->AsString();
            r.alcance = ds.Fields(FieldCount + 1)->AsString();
            applyRowRules(r, Kind::Invoice, false);
            benchmark::DoNotOptimize(r.value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RowRulesOnDataSet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
