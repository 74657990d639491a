// The client dataset with a grid-sized table: 100,000 rows of 20 columns; and a reply
// of 40,000 columns.
#include "framework/clientruntime/JSONTools.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int Rows = 100000;

// 6 integers, 2 large integers, 3 amounts, 2 floats, 2 date-times, 4 texts, 1 flag.
void define(TClientDataSet& ds)
{
    auto& d = ds.FieldDefs();
    for (const char* n : {"Id", "Grupo", "Sede", "Tercero", "Cantidad", "Estado"})
        d.Add(QLatin1String(n), ftInteger);
    d.Add(QStringLiteral("Documento"), ftLargeint);
    d.Add(QStringLiteral("Cuenta"), ftLargeint);
    for (const char* n : {"Valor", "Iva", "Total"})
        d.Add(QLatin1String(n), ftCurrency);
    d.Add(QStringLiteral("Peso"), ftFloat);
    d.Add(QStringLiteral("Factor"), ftFloat);
    d.Add(QStringLiteral("Fecha"), ftDateTime);
    d.Add(QStringLiteral("FechaVence"), ftDate);
    d.Add(QStringLiteral("Nombre"), ftString, 40);
    d.Add(QStringLiteral("Codigo"), ftString, 10);
    d.Add(QStringLiteral("Ciudad"), ftString, 20);
    d.Add(QStringLiteral("Nota"), ftWideString);
    d.Add(QStringLiteral("Activo"), ftBoolean);
    ds.CreateDataSet();
}

const char* const Names[] = {"GARCIA LOPEZ ANA", "PEREZ RUIZ LUIS", "MARTINEZ SOLANO", "ÑUSTES CAMILO", "ÁLVAREZ PAOLA",
                             "ZAPATA GOMEZ", "RODRIGUEZ DIAZ", "CASTRO MEJIA"};
const char* const Cities[] = {"BOGOTA", "MEDELLIN", "CALI", "PASTO", "IBAGUE"};

// Raw size of the values of one row: 6*4 + 2*8 + 3*8 + 2*8 + 2*8 + text chars*2 + 1.
double rawRowBytes(TClientDataSet& ds)
{
    double text = 0;
    ds.First();
    while (!ds.Eof()) {
        for (const char* f : {"Nombre", "Codigo", "Ciudad", "Nota"})
            text += ds.FieldByName(QLatin1String(f))->AsString().size() * 2;
        ds.Next();
    }
    return 6 * 4 + 2 * 8 + 3 * 8 + 2 * 8 + 2 * 8 + 1 + text / ds.RecordCount();
}

// The values are made once, so the figures measure the dataset and not their making.
struct Inputs {
    std::vector<QString> names, codes, cities, notes;
    std::vector<QDateTime> stamps, days;
    Inputs()
    {
        const QDateTime base = naive::dateTime(2024, 1, 1);
        for (int r = 0; r < Rows; ++r) {
            names.push_back(QString::fromUtf8(Names[r % 8]));
            codes.push_back(QStringLiteral("C%1").arg(r, 6, 10, QLatin1Char('0')));
            cities.push_back(QLatin1String(Cities[r % 5]));
            notes.push_back(QStringLiteral("Observación %1").arg(r % 97));
            stamps.push_back(base.addSecs(qint64(r) * 311));
            days.push_back(base.addDays(r % 365));
        }
    }
};
const Inputs& inputs()
{
    static const Inputs in;
    return in;
}

void fill(TClientDataSet& ds, int rows = Rows, bool disableControls = true)
{
    TField* f[20];
    for (int i = 0; i < 20; ++i)
        f[i] = ds.Fields(i);
    const Inputs& in = inputs();
    if (disableControls)
        ds.DisableControls();
    for (int r = 0; r < rows; ++r) {
        ds.Append();
        f[0]->SetAsInteger(r);
        f[1]->SetAsInteger((r * 7919) % 50);
        f[2]->SetAsInteger(r % 12);
        f[3]->SetAsInteger(100000 + r % 3000);
        f[4]->SetAsInteger(r % 100);
        f[5]->SetAsInteger(r % 3);
        f[6]->SetAsLargeInt(9000000000LL + r);
        f[7]->SetAsLargeInt(110505 + r % 40);
        f[8]->SetAsCurrency(Currency::fromRaw(int64_t(r) * 1234567 % 100000000));
        f[9]->SetAsCurrency(Currency::fromRaw(int64_t(r) * 19 % 1000000));
        f[10]->SetAsCurrency(Currency::fromRaw(int64_t(r) * 1234586 % 100000000));
        f[11]->SetAsFloat(r * 0.25);
        f[12]->SetAsFloat(1.0 / (1 + r % 9));
        f[13]->SetAsDateTime(in.stamps[size_t(r)]);
        f[14]->SetAsDateTime(in.days[size_t(r)]);
        f[15]->SetAsString(in.names[size_t(r)]);
        f[16]->SetAsString(in.codes[size_t(r)]);
        f[17]->SetAsString(in.cities[size_t(r)]);
        f[18]->SetAsString(in.notes[size_t(r)]);
        f[19]->SetAsBoolean(r % 2);
        ds.Post();
    }
    if (disableControls)
        ds.EnableControls();
}

void BM_AppendPost100k(benchmark::State& state)
{
    inputs();
    for (auto _ : state) {
        TClientDataSet ds;
        define(ds);
        fill(ds);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
}
BENCHMARK(BM_AppendPost100k)->Unit(benchmark::kMillisecond);

// Posting into a dataset indexed on a column whose values arrive unordered.
void BM_AppendPost100kIndexed(benchmark::State& state)
{
    inputs();
    for (auto _ : state) {
        TClientDataSet ds;
        define(ds);
        ds.SetIndexFieldNames(QStringLiteral("Grupo;Id"));
        fill(ds);
        benchmark::DoNotOptimize(ds.RecNo());
    }
}
BENCHMARK(BM_AppendPost100kIndexed)->Unit(benchmark::kMillisecond);

// Reference on the same machine: the same values pushed into plain vectors, one per
// column, with nothing else. Shows what memory growth alone costs here.
void BM_PlainVectorsReference(benchmark::State& state)
{
    const Inputs& in = inputs();
    for (auto _ : state) {
        std::vector<int64_t> nums[16];
        std::vector<QString> texts[4];
        for (int r = 0; r < Rows; ++r) {
            for (auto& v : nums)
                v.push_back(r);
            texts[0].push_back(in.names[size_t(r)]);
            texts[1].push_back(in.codes[size_t(r)]);
            texts[2].push_back(in.cities[size_t(r)]);
            texts[3].push_back(in.notes[size_t(r)]);
        }
        benchmark::DoNotOptimize(nums[0].data());
        benchmark::DoNotOptimize(texts[0].data());
    }
}
BENCHMARK(BM_PlainVectorsReference)->Unit(benchmark::kMillisecond);

void BM_MemoryPerRow(benchmark::State& state)
{
    inputs();
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        TClientDataSet ds;
        define(ds);
        fill(ds);
        const size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_row"] = double(after - before) / Rows;
        state.counters["raw_bytes_per_row"] = rawRowBytes(ds);
    }
}
BENCHMARK(BM_MemoryPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

struct Filled {
    TClientDataSet ds;
    Filled()
    {
        define(ds);
        fill(ds);
    }
};
Filled& filled()
{
    static Filled f;
    return f;
}

void BM_SortTwoFields_IntThenText(benchmark::State& state)
{
    auto& ds = filled().ds;
    for (auto _ : state) {
        ds.SetIndexFieldNames(QStringLiteral("Grupo;Nombre"));
        state.PauseTiming();
        ds.SetIndexFieldNames(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortTwoFields_IntThenText)->Unit(benchmark::kMillisecond);

void BM_SortTwoFields_DateThenAmount(benchmark::State& state)
{
    auto& ds = filled().ds;
    for (auto _ : state) {
        ds.SetIndexFieldNames(QStringLiteral("FechaVence;Valor"));
        state.PauseTiming();
        ds.SetIndexFieldNames(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortTwoFields_DateThenAmount)->Unit(benchmark::kMillisecond);

void BM_LocateLastKey(benchmark::State& state)
{
    auto& ds = filled().ds;
    for (auto _ : state)
        benchmark::DoNotOptimize(ds.Locate(QStringLiteral("Id"), Rows - 1));
}
BENCHMARK(BM_LocateLastKey)->Unit(benchmark::kMillisecond);

void BM_LocateTwoFieldsText(benchmark::State& state)
{
    auto& ds = filled().ds;
    const QVariantList key{QStringLiteral("C099999"), QStringLiteral("CALI")};
    for (auto _ : state)
        benchmark::DoNotOptimize(ds.Locate(QStringLiteral("Codigo;Ciudad"), key, loCaseInsensitive));
}
BENCHMARK(BM_LocateTwoFieldsText)->Unit(benchmark::kMillisecond);

void BM_FilterAllRows(benchmark::State& state)
{
    auto& ds = filled().ds;
    ds.SetFilter(QStringLiteral("Grupo = 5 AND Valor > 100 OR Ciudad IN ('PASTO', 'CALI') AND Fecha >= '01/03/2024'"));
    for (auto _ : state) {
        ds.SetFiltered(true);
        benchmark::DoNotOptimize(ds.RecordCount());
        state.PauseTiming();
        ds.SetFiltered(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FilterAllRows)->Unit(benchmark::kMillisecond);

// Reference for the filter: the same predicate written in C++ over the same values
// held as the dataset holds them (one array per column), collecting the rows shown.
void BM_FilterSamePredicateInCpp(benchmark::State& state)
{
    const Inputs& in = inputs();
    std::vector<int32_t> grupo(Rows);
    std::vector<int64_t> valor(Rows), fecha(Rows);
    std::vector<QString> ciudad(Rows);
    for (int r = 0; r < Rows; ++r) {
        grupo[size_t(r)] = (r * 7919) % 50;
        valor[size_t(r)] = int64_t(r) * 1234567 % 100000000;
        ciudad[size_t(r)] = in.cities[size_t(r)];
        fecha[size_t(r)] = in.stamps[size_t(r)].toMSecsSinceEpoch();
    }
    const int64_t from = naive::dateTime(2024, 3, 1).toMSecsSinceEpoch();
    const int64_t cien = 100 * 10000;
    for (auto _ : state) {
        std::vector<uint32_t> shown;
        shown.reserve(Rows);
        for (uint32_t r = 0; r < uint32_t(Rows); ++r) {
            const QString& c = ciudad[r];
            if ((grupo[r] == 5 && valor[r] > cien)
                || ((c == QLatin1String("PASTO") || c == QLatin1String("CALI")) && fecha[r] >= from))
                shown.push_back(r);
        }
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_FilterSamePredicateInCpp)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- growth
// Each of these runs at 12,500 to 100,000 rows; the fitted complexity printed
// after them shows how the time grows with the rows.

void growth(benchmark::internal::Benchmark* b)
{
    b->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond)->Complexity();
}

// Deleting every row one by one from the first, as a "while not Eof" loop does.
void BM_GrowthDeleteAllOneByOne(benchmark::State& state)
{
    inputs();
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TClientDataSet ds;
        define(ds);
        fill(ds, rows);
        ds.First();
        state.ResumeTiming();
        while (!ds.IsEmpty())
            ds.Delete();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GrowthDeleteAllOneByOne)->Apply(growth);

// Appending rows whose index keys arrive unordered into a dataset a data source
// shows, controls enabled.
void BM_GrowthIndexedAppendControlsEnabled(benchmark::State& state)
{
    inputs();
    const int rows = int(state.range(0));
    for (auto _ : state) {
        TClientDataSet ds;
        TDataSource src;
        src.SetDataSet(&ds);
        define(ds);
        ds.SetIndexFieldNames(QStringLiteral("Grupo;Id"));
        fill(ds, rows, false);
        benchmark::DoNotOptimize(ds.RecNo());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GrowthIndexedAppendControlsEnabled)->Apply(growth);

// The same with a grid's model over the dataset, told of every row that comes.
void BM_GrowthIndexedAppendGridModel(benchmark::State& state)
{
    inputs();
    const int rows = int(state.range(0));
    for (auto _ : state) {
        TClientDataSet ds;
        DataSetModel model(&ds);
        define(ds);
        ds.SetIndexFieldNames(QStringLiteral("Grupo;Id"));
        fill(ds, rows, false);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GrowthIndexedAppendGridModel)->Apply(growth);

// 100 codes spread over a dataset indexed by that code, located one by one.
void BM_GrowthLocateIndexedKey(benchmark::State& state)
{
    inputs();
    const int rows = int(state.range(0));
    TClientDataSet ds;
    define(ds);
    fill(ds, rows);
    ds.SetIndexFieldNames(QStringLiteral("Codigo"));
    for (auto _ : state)
        for (int k = 0; k < 100; ++k)
            benchmark::DoNotOptimize(ds.Locate(QStringLiteral("Codigo"),
                                               QStringLiteral("C%1").arg(rows - 1 - k * (rows / 100), 6, 10, QLatin1Char('0'))));
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GrowthLocateIndexedKey)->Apply(growth);

// One-row changes in a sorted set, 12,500 to 1,000,000 rows.
void growthLarge(benchmark::internal::Benchmark* b)
{
    b->RangeMultiplier(2)->Range(12500, 1000000)->Unit(benchmark::kMillisecond)->Complexity();
}

// A dataset of `rows` rows sorted on Valor and shown by a data source (made once per size).
struct SortedShown {
    TClientDataSet ds;
    TDataSource src;
    explicit SortedShown(int rows)
    {
        src.SetDataSet(&ds);
        define(ds);
        fill(ds, std::min(rows, Rows));
        // Past the prepared inputs: the same row shapes again with their own ids.
        ds.DisableControls();
        for (int r = Rows; r < rows; ++r) {
            ds.Append();
            ds.Fields(0)->SetAsInteger(r);
            ds.Fields(8)->SetAsCurrency(Currency::fromRaw(int64_t(r) * 1234567 % 100000000));
            ds.Fields(15)->SetAsString(inputs().names[size_t(r % Rows)]);
            ds.Post();
        }
        ds.EnableControls();
        ds.SetIndexFieldNames(QStringLiteral("Valor"));
        // A row in and out, so that columns full at a power of two grow here, not timed.
        ds.Append();
        ds.Post();
        ds.Delete();
    }
};

// One row's key changed in a dataset sorted on it and shown by a data source,
// repeated for 100 rows.
void BM_GrowthEditOneRowSorted(benchmark::State& state)
{
    inputs();
    const int rows = int(state.range(0));
    SortedShown set(rows);
    TClientDataSet& ds = set.ds;
    TField* valor = ds.FieldByName(QStringLiteral("Valor"));
    int64_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            ds.SetRecNo(1 + int((next * 7919) % rows));
            ds.Edit();
            valor->SetAsCurrency(Currency::fromRaw((next * 104729) % 100000000));
            ds.Post();
            ++next;
        }
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GrowthEditOneRowSorted)->Apply(growthLarge);

// A row deleted anywhere, then a row appended whose key falls anywhere, in a dataset
// sorted on that key and shown by a data source; 100 of each.
void BM_GrowthDeleteAndAppendOneRowSorted(benchmark::State& state)
{
    inputs();
    const int rows = int(state.range(0));
    SortedShown set(rows);
    TClientDataSet& ds = set.ds;
    TField* id = ds.FieldByName(QStringLiteral("Id"));
    TField* valor = ds.FieldByName(QStringLiteral("Valor"));
    int64_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            ds.SetRecNo(1 + int((next * 7919) % rows));
            ds.Delete();
            ds.Append();
            id->SetAsInteger(int(next));
            valor->SetAsCurrency(Currency::fromRaw((next * 104729) % 100000000));
            ds.Post();
            ++next;
        }
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GrowthDeleteAndAppendOneRowSorted)->Apply(growthLarge);

} // namespace

// A reply with 40,000 columns (and one row) into a dataset built from it, then the
// last column found by name: every field name is looked up while the fields are made.
void BM_WideReply40000Columns(benchmark::State& state)
{
    constexpr int Columns = 40000;
    QByteArray json = "{\"table\":[";
    QByteArray row = "[";
    for (int c = 0; c < Columns; ++c) {
        json += (c ? ",[\"Campo" : "[\"Campo") + QByteArray::number(c) + "\",3,0]";
        row += (c ? "," : "") + QByteArray::number(c);
    }
    json += "],\"data\":[" + row + "]]}";
    for (auto _ : state) {
        TClientDataSet ds;
        TJSONTools::JSONTextToDataset(json, &ds, nullptr, true);
        benchmark::DoNotOptimize(ds.FieldByName(QStringLiteral("campo39999"))->AsInteger());
    }
}
BENCHMARK(BM_WideReply40000Columns)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
