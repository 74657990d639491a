// The spread of a receipt's amount over a third party's open items, as the application
// dialog runs it after every load: the items prepared (the unpayable ones dropped, the
// signed initial values), ordered by due date and the amount applied from the first.
// 10,000 items in the server's order (not the due dates'), the amount covering about half.
#include "accounting/treasurydocuments/OpenItems.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>

namespace {

void build(TClientDataSet& ds, int rows)
{
    ds.Close();
    ds.FieldDefs().Clear();
    ds.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    ds.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("Vencimiento"), ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("MovtoDebMon"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("MovtoCreMon"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("SaldoDocMon"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("ValorCuota"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("Naturaleza"), ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("IndDefPago"), ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("DefPagoId"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Selected"), ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("ValorAplMon"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("ValorDocIni"), ftCurrency);
    ds.CreateDataSet();
    const QDate start(2024, 1, 1);
    for (int i = 0; i < rows; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("TipoDocId"))->SetAsString(QStringLiteral("FV"));
        ds.FieldByName(QStringLiteral("Documento"))->SetAsLargeInt(1000 + i);
        ds.FieldByName(QStringLiteral("Vencimiento"))->SetAsDateTime(QDateTime(start.addDays((i * 7919) % 720), QTime(0, 0)));
        ds.FieldByName(QStringLiteral("MovtoDebMon"))->SetAsCurrency(Currency::fromInt(1000 + i % 500));
        ds.FieldByName(QStringLiteral("MovtoCreMon"))->SetAsCurrency(Currency());
        ds.FieldByName(QStringLiteral("SaldoDocMon"))->SetAsCurrency(Currency::fromInt(1000 + i % 500));
        ds.FieldByName(QStringLiteral("ValorCuota"))->SetAsCurrency(Currency());
        ds.FieldByName(QStringLiteral("Naturaleza"))->SetAsString(i % 10 == 0 ? QStringLiteral("C") : QStringLiteral("D"));
        ds.FieldByName(QStringLiteral("IndDefPago"))->SetAsString(i % 50 == 0 ? QStringLiteral("S") : QStringLiteral("N"));
        ds.FieldByName(QStringLiteral("DefPagoId"))->SetAsInteger(0);
        ds.Post();
    }
}

void BM_OpenItemsSpread(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TClientDataSet items;
    for (auto _ : state) {
        state.PauseTiming();
        build(items, rows);
        state.ResumeTiming();
        OpenItems::prepare(items, 3);
        benchmark::DoNotOptimize(OpenItems::distribute(items, Currency::fromInt(int64_t(rows) * 625)));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_OpenItemsSpread)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
