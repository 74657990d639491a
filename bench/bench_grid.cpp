// The grid over large datasets: one edited, appended or deleted row in a sorted grid,
// columns added after the data, and many columns at once; and the banded grid's
// features at 12,500 to 100,000 rows: painting with a frozen band scrolled and three
// levels of band captions, a column with its footer added after the data, footers over
// the selection, the selection read in its order, merged cells written upwards, rows
// under a hidden grouping column, and an upper-case cell edited and posted. Each case
// runs at several sizes; the time per operation should grow no faster than the size
// (linear or better: painting and a one-row change should not grow at all).
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/GridView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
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
    explicit Grid(int rows, bool indexed = false, bool sorted = true)
    {
        ds->FieldDefs().Add(QStringLiteral("Id"), ftInteger);
        ds->FieldDefs().Add(QStringLiteral("Valor"), ftInteger);
        ds->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
        ds->FieldDefs().Add(QStringLiteral("Monto"), ftCurrency);
        ds->FieldDefs().Add(QStringLiteral("Grupo"), ftString, 20);
        ds->CreateDataSet();
        ds->DisableControls();
        for (int i = 0; i < rows; ++i)
            ds->AppendRecord({i, (i * 7919) % rows, QStringLiteral("N%1").arg(i), (i % 1000) * 10.25,
                              QStringLiteral("Grupo de vacunas %1").arg(i / 4)});
        ds->EnableControls();
        if (indexed)
            ds->SetIndexFieldNames(QStringLiteral("Valor"));
        ds->First();
        src->SetDataSet(ds);
        grid->setDataSource(src);
        grid->addColumn(QStringLiteral("colId"), QStringLiteral("Id"), QStringLiteral("Id"), 60);
        GridColumn* valor = grid->addColumn(QStringLiteral("colValor"), QStringLiteral("Valor"), QStringLiteral("Valor"), 80);
        if (sorted)
            valor->setSortOrder(GridSortOrder::Ascending);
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

// ---- the banded grid's features, 12,500 to 100,000 rows

// A banded grid on screen: a frozen band of two columns, ten scrolling columns under
// three levels of bands, a money footer.
struct BandedGrid : Grid {
    GridColumn* monto = nullptr;
    explicit BandedGrid(int rows) : Grid(rows, false, false)
    {
        grid->BeginUpdate();
        const int fija = grid->addBand(QStringLiteral("Rubro"));
        const int top = grid->addBand(QStringLiteral("PRESUPUESTO"));
        const int mid = grid->addBand(QStringLiteral("MODIFICACIONES"), top);
        const int low = grid->addBand(QStringLiteral("Mes"), mid);
        grid->columnByName(QStringLiteral("colId"))->Band = fija;
        grid->columnByName(QStringLiteral("colValor"))->Band = fija;
        for (int c = 0; c < 10; ++c) {
            GridColumn* col = grid->addColumn(QStringLiteral("colMonto%1").arg(c), QStringLiteral("Monto"), QStringLiteral("Monto %1").arg(c), 110);
            col->Band = c < 4 ? low : (c < 7 ? mid : top);
            col->DisplayFormat = QStringLiteral(",0.00;-,0.00");
        }
        grid->EndUpdate();
        grid->setBandFixed(fija);
        monto = grid->columnByName(QStringLiteral("colMonto0"));
        monto->FooterSummary = {SummaryKind::Sum, {}};
        grid->setFooterVisible(true);
        grid->resize(700, 500);
        grid->show();
        QApplication::processEvents();
    }
    void paint() const
    {
        QPixmap rows = grid->viewport()->grab();
        QPixmap captions = grid->header()->viewport()->grab();
        QPixmap footer = grid->footerStrip()->grab();
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(captions);
        benchmark::DoNotOptimize(footer);
    }
};

constexpr int kFewRows = 12500;
constexpr int kManyRows = 100000;
// Each case at 12,500, 16,384, 32,768, 65,536 and 100,000 rows, with the growth fitted.
#define GRID_FEATURE_BENCHMARK(fn) \
    BENCHMARK(fn)->RangeMultiplier(2)->Range(kFewRows, kManyRows)->Unit(benchmark::kMillisecond)->Complexity()

// Painting rows, captions and footer with the frozen band scrolled to and fro.
void BM_FrozenBandScrolledPaint(benchmark::State& state)
{
    BandedGrid g(int(state.range(0)));
    QScrollBar* bar = g.grid->horizontalScrollBar();
    int i = 0;
    for (auto _ : state) {
        bar->setValue(i++ % 2 ? bar->maximum() : bar->maximum() / 2);
        g.paint();
    }
    state.SetComplexityN(state.range(0));
}
GRID_FEATURE_BENCHMARK(BM_FrozenBandScrolledPaint);

// A column with a footer sum added after the data, and its footer read: the sum walks
// the rows once.
void BM_RunTimeColumnWithFooter(benchmark::State& state)
{
    BandedGrid g(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        GridColumn* c = g.grid->addColumn(QStringLiteral("colMes%1").arg(i), QStringLiteral("Monto"), QStringLiteral("Mes"), 90);
        c->Tag = 5;
        c->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
        benchmark::DoNotOptimize(g.grid->footerText(c));
        if (++i % 8 == 0)
            g.grid->removeColumnsByTag(5);
    }
    state.SetComplexityN(state.range(0));
}
GRID_FEATURE_BENCHMARK(BM_RunTimeColumnWithFooter);

// The footer over the selection while rows are selected and deselected one by one
// among half the rows selected (Ctrl+click), and the footer painted each time.
void BM_FooterOverSelectionOneRowToggled(benchmark::State& state)
{
    const int rows = int(state.range(0));
    BandedGrid g(rows);
    g.grid->FooterOverSelection = true;
    g.grid->setMultiSelect(true);
    QAbstractItemModel* m = g.grid->model();
    QItemSelectionModel* sel = g.grid->selectionModel();
    sel->select(QItemSelection(m->index(0, 0), m->index(rows / 2, 0)), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    benchmark::DoNotOptimize(g.grid->footerText(g.monto));
    int i = 0;
    for (auto _ : state) {
        const int r = (i++ * 7919) % rows;
        sel->select(m->index(r, 0), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        benchmark::DoNotOptimize(g.grid->footerText(g.monto));
        QPixmap footer = g.grid->footerStrip()->grab();
        benchmark::DoNotOptimize(footer);
    }
    state.SetComplexityN(rows);
}
GRID_FEATURE_BENCHMARK(BM_FooterOverSelectionOneRowToggled);

// Every row selected at once, its footer and the selection read in its order.
void BM_SelectAllFooterAndOrder(benchmark::State& state)
{
    const int rows = int(state.range(0));
    BandedGrid g(rows);
    g.grid->FooterOverSelection = true;
    g.grid->setMultiSelect(true);
    for (auto _ : state) {
        g.grid->selectAllRecords();
        benchmark::DoNotOptimize(g.grid->footerText(g.monto));
        benchmark::DoNotOptimize(g.grid->selectedRecNosInSelectionOrder());
        g.grid->selectionModel()->clearSelection();
    }
    state.SetComplexityN(rows);
}
GRID_FEATURE_BENCHMARK(BM_SelectAllFooterAndOrder);

// Merged cells written upwards (blocks of four rows), a value changed and the rows
// painted: the blocks are worked out again once for the change, not on each paint.
void BM_MergedVerticalCellsChangedAndPainted(benchmark::State& state)
{
    const int rows = int(state.range(0));
    BandedGrid g(rows);
    GridColumn* grupo = g.grid->addColumn(QStringLiteral("colGrupo"), QStringLiteral("Grupo"), QString(), 60);
    grupo->MergeCells = true;
    grupo->TextVertical = true;
    grupo->Band = 0;
    g.grid->refresh();
    g.grid->RowHeight = 23;
    int i = 0;
    for (auto _ : state) {
        g.ds->SetRecNo(1 + (i++ * 104729) % rows);
        g.ds->Edit();
        g.ds->FieldByName(QStringLiteral("Nombre"))->SetValue(QStringLiteral("M%1").arg(i));
        g.ds->Post();
        g.paint();
    }
    state.SetComplexityN(rows);
}
GRID_FEATURE_BENCHMARK(BM_MergedVerticalCellsChangedAndPainted);

// Rows grouped by a hidden column, indented under their groups, scrolled and painted.
void BM_GroupedByHiddenColumnScrolledPaint(benchmark::State& state)
{
    const int rows = int(state.range(0));
    BandedGrid g(rows);
    GridColumn* grupo = g.grid->addColumn(QStringLiteral("colGrupo"), QStringLiteral("Grupo"), QStringLiteral("Grupo"), 60);
    grupo->setVisible(false);
    grupo->setGroupIndex(0);
    QScrollBar* bar = g.grid->verticalScrollBar();
    int i = 0;
    for (auto _ : state) {
        bar->setValue(int((qint64(i++) * 104729) % std::max(1, bar->maximum())));
        g.paint();
    }
    state.SetComplexityN(rows);
}
GRID_FEATURE_BENCHMARK(BM_GroupedByHiddenColumnScrolledPaint);

// An upper-case cell editor opened, typed into and posted, with a footer on the grid.
void BM_UpperCaseCellEditedAndPosted(benchmark::State& state)
{
    const int rows = int(state.range(0));
    BandedGrid g(rows);
    GridColumn* nombre = g.grid->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), QStringLiteral("Nombre"), 120);
    nombre->Options.Editing = true;
    nombre->Properties.CharCase = TEditCharCase::ecUpperCase;
    int i = 0;
    for (auto _ : state) {
        const int row = (i++ * 104729) % rows;
        g.grid->setCurrentIndex(g.grid->indexOf(row, nombre));
        g.grid->editFocusedCell();
        auto* ed = qobject_cast<QLineEdit*>(g.grid->activeEditor());
        if (ed) {
            ed->setText(QString());
            ed->insert(QStringLiteral("vacunador %1").arg(i));   // typed: turned to capitals
        }
        g.grid->postEditor();
        benchmark::DoNotOptimize(g.grid->footerText(g.monto));
    }
    state.SetComplexityN(rows);
}
GRID_FEATURE_BENCHMARK(BM_UpperCaseCellEditedAndPosted);

} // namespace
