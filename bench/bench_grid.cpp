// The grid over large datasets: one edited, appended or deleted row in a sorted grid,
// columns added after the data, and many columns at once. Each case runs at several
// sizes; the time per operation should grow no faster than the size (linear or better).
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/GridView.h"

#include <QAbstractItemModel>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Grid {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* ds = new TClientDataSet(QStringLiteral("tbDatos"), form.get());
    TDataSource* src = new TDataSource(QStringLiteral("dsDatos"), form.get());
    GridView* grid = new GridView(form.get(), QStringLiteral("tvDatos"));
    int resets = 0;

    // indexed: the dataset keeps its own order by Valor, so rows shift under the grid's.
    explicit Grid(int rows, bool indexed = false)
    {
        ds->FieldDefs().Add(QStringLiteral("Id"), ftInteger);
        ds->FieldDefs().Add(QStringLiteral("Valor"), ftInteger);
        ds->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
        ds->CreateDataSet();
        ds->DisableControls();
        for (int i = 0; i < rows; ++i)
            ds->AppendRecord({i, (i * 7919) % rows, QStringLiteral("N%1").arg(i)});
        ds->EnableControls();
        if (indexed)
            ds->SetIndexFieldNames(QStringLiteral("Valor"));
        ds->First();
        src->SetDataSet(ds);
        grid->setDataSource(src);
        grid->addColumn(QStringLiteral("colId"), QStringLiteral("Id"), QStringLiteral("Id"), 60);
        grid->addColumn(QStringLiteral("colValor"), QStringLiteral("Valor"), QStringLiteral("Valor"), 80)
            ->setSortOrder(GridSortOrder::Ascending);
        grid->resize(800, 600);
        QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
};

// One row's sort value changes, moving it across the grid.
void BM_SortedGridEditOneRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Grid g(rows);
    int i = 0;
    for (auto _ : state) {
        g.ds->SetRecNo(1 + (i * 104729) % rows);
        g.ds->Edit();
        g.ds->FieldByName(QStringLiteral("Valor"))->SetValue((i * 15485863) % rows);
        g.ds->Post();
        ++i;
    }
    state.counters["resets"] = g.resets;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_SortedGridEditOneRow)->RangeMultiplier(2)->Range(125000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// One row appended and posted into a sorted grid.
void BM_SortedGridAppendOneRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Grid g(rows);
    int i = 0;
    for (auto _ : state) {
        g.ds->Append();
        g.ds->FieldByName(QStringLiteral("Id"))->SetValue(rows + i);
        g.ds->FieldByName(QStringLiteral("Valor"))->SetValue((i * 15485863) % rows);
        g.ds->Post();
        ++i;
    }
    state.counters["resets"] = g.resets;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_SortedGridAppendOneRow)->RangeMultiplier(2)->Range(125000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// One row appended into a dataset with an index of its own, under a sorted grid: the
// posted row takes its place in the middle, and the rows after it shift.
void BM_IndexedGridAppendOneRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Grid g(rows, true);
    int i = 0;
    for (auto _ : state) {
        g.ds->Append();
        g.ds->FieldByName(QStringLiteral("Id"))->SetValue(rows + i);
        g.ds->FieldByName(QStringLiteral("Valor"))->SetValue((i * 15485863) % rows);
        g.ds->Post();
        ++i;
    }
    state.counters["resets"] = g.resets;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_IndexedGridAppendOneRow)->RangeMultiplier(2)->Range(125000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// One row deleted from a sorted grid.
void BM_SortedGridDeleteOneRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Grid g(rows);
    int i = 0;
    for (auto _ : state) {
        g.ds->SetRecNo(1 + (i * 104729) % (rows - i));
        g.ds->Delete();
        ++i;
    }
    state.counters["resets"] = g.resets;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_SortedGridDeleteOneRow)->RangeMultiplier(2)->Range(125000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// A column added to a grid already showing its rows.
void BM_ColumnAddedAfterData(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Grid g(rows);
    int i = 0;
    for (auto _ : state)
        g.grid->addColumn(QStringLiteral("colExtra%1").arg(i++), QStringLiteral("Nombre"), QStringLiteral("Extra"), 70);
    state.counters["resets"] = g.resets;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ColumnAddedAfterData)->RangeMultiplier(2)->Range(125000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// Many columns loaded at once (a wide pivot of a report).
void BM_ManyColumns(benchmark::State& state)
{
    const int columns = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Grid g(10);
        state.ResumeTiming();
        g.grid->BeginUpdate();
        for (int c = 0; c < columns; ++c)
            g.grid->addColumn(QStringLiteral("col%1").arg(c), QStringLiteral("Nombre"), QStringLiteral("C%1").arg(c), 60);
        g.grid->EndUpdate();
        state.PauseTiming();
        g.form.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(columns);
}
BENCHMARK(BM_ManyColumns)->RangeMultiplier(2)->Range(5000, 40000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
