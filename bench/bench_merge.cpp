// Reply rows applied onto a list by key: 10,000 replies onto 100,000 rows in one pass.
#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"

#include <benchmark/benchmark.h>

namespace {

void defineMergeRows(TClientDataSet& ds)
{
    ds.FieldDefs().Add(QStringLiteral("DocumentoId"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    ds.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 40);
    ds.CreateDataSet();
}

void BM_MergeRowsByKey(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int replies = int(state.range(1));
    TClientDataSet list;
    defineMergeRows(list);
    list.DisableControls();
    for (int i = 0; i < rows; ++i)
        list.AppendRecord({i, QStringLiteral("AC"), i * 10, QStringLiteral("TERCERO %1").arg(i)});
    list.EnableControls();
    list.SetIndexFieldNames(QStringLiteral("Nombre"));
    TClientDataSet reply;
    defineMergeRows(reply);
    // Spread over the whole list, plus keys the list lacks.
    for (int i = 0; i < replies; ++i)
        reply.AppendRecord({(i * 7919) % (rows + rows / 10), QStringLiteral("CE"), i, QStringLiteral("TERCERO X")});
    for (auto _ : state)
        benchmark::DoNotOptimize(mergeRowsByKey(&reply, &list, QStringLiteral("DocumentoId")));
    state.SetItemsProcessed(state.iterations() * replies);
}
BENCHMARK(BM_MergeRowsByKey)->Args({100000, 10000})->Args({50000, 5000})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
