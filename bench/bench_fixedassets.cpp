// The fixed-asset register as the accountant meets it:
//  - the register's reply of 50,000 assets of 30 fields loaded into the module's data
//    module, each row passing its row rule (the attachment mark), indexed by code and
//    bound to the grid (should stay under 400 ms, Release);
//  - the labels' selection: 5,000 assets selected in that grid copied, with the list's
//    whole layout, into the dataset the label form receives (under 100 ms).
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "bench/support/ListLoad.h"
#include "framework/formfoundation/documents/SelectionDataset.h"

#include <QItemSelectionModel>

#include <benchmark/benchmark.h>

namespace {

constexpr int kActivos = 50000;
constexpr int kSeleccion = 5000;

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// The register's 22 columns plus the accounts' and the books' values the server sends too.
QByteArray registro(int rows)
{
    const char* const names[] = {"CodigoAct", "NombreAct", "CodigoGrp", "NombreGrp", "CodigoAlt", "NombreRes",
                                 "CodigoCar", "NombreCar", "CodigoProy", "NombreProy", "CuentaInvId", "CuentaDepId",
                                 "CuentaSldId", "Marca", "Modelo", "Serial"};
    QByteArray out = "{\"result\":{\"table\":[" + column("ActivoId", 3, 0) + "," + column("Estado", 1, 2) + ","
                     + column("FechaCompra", 11, 0) + "," + column("VidaUtil", 3, 0) + "," + column("AnexosId", 3, 0);
    for (const char* name : names)
        out += "," + column(name, 1, 60);
    for (const char* name : {"ValorCompra", "Salvamento", "DepAcum", "ValorAct", "DepAcumNIF", "ValorActNIF",
                             "ValorIni", "ValorIniNIF", "MesesDep"})
        out += "," + column(name, 6, 0);
    out += "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += n + (r % 9 ? ",\"AC\"," : ",\"CE\",") + QByteArray::number(1577836800 + (r % 2000) * 86400) + ",60,"
               + QByteArray::number(r % 4 ? 0 : r);
        for (int c = 0; c < 16; ++c)
            out += ",\"" + QByteArray(names[c]).left(6) + "-" + QByteArray::number((r * 7919 + c) % 100000) + "\"";
        for (int c = 0; c < 9; ++c)
            out += "," + QByteArray::number(1000000 + r * 13 + c) + ".5";
        out += "]";
    }
    return out + "]}}";
}

const QByteArray& reply()
{
    static const QByteArray json = registro(kActivos);
    return json;
}

struct Register {
    TdmFixedAssets dm;
    TDataSource source;
    GridView grid{nullptr, QStringLiteral("tvDatos")};
    Register()
    {
        // The register's columns.
        for (const char* field : {"ActivoId", "CodigoAct", "IndAnexo", "NombreAct", "CodigoGrp", "NombreGrp",
                                  "FechaCompra", "ValorCompra", "Salvamento", "VidaUtil", "DepAcum", "ValorAct",
                                  "CodigoAlt", "NombreRes", "CodigoCar", "NombreCar", "CodigoProy", "NombreProy",
                                  "Estado", "CuentaInvId", "CuentaDepId", "CuentaSldId"})
            grid.addColumn(QStringLiteral("tvDatos") + QLatin1String(field), QLatin1String(field), QLatin1String(field), 100);
    }
    bool load(const QByteArray& json)
    {
        return loadListReply(json, dm.tbDatos, dm.tbDocsFld, &source, &grid, QStringLiteral("CodigoAct"));
    }
};

void BM_AssetRegisterLoad(benchmark::State& state)
{
    for (auto _ : state) {
        Register list;
        if (!list.load(reply()))
            state.SkipWithError("reply not parsed");
        benchmark::DoNotOptimize(list.grid.recordCount());
        state.PauseTiming();
        if (list.grid.recordCount() != kActivos || list.dm.tbDatos->FieldCount() != 31)
            state.SkipWithError("rows or fields lost");
        list.dm.tbDatos->First();
        if (!list.dm.tbDatos->FindField(QStringLiteral("IndAnexo")))
            state.SkipWithError("the row rule did not run");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kActivos);
}
BENCHMARK(BM_AssetRegisterLoad)->Unit(benchmark::kMillisecond);

// The same reply into a plain dataset with no row rule and no grid: what the rule and the
// grid add to the load.
void BM_AssetReplyOnly(benchmark::State& state)
{
    for (auto _ : state) {
        TClientDataSet rows;
        JsonDocument doc;
        QString error;
        if (!doc.parse(reply(), &error))
            state.SkipWithError("reply not parsed");
        TJSONTools::JSONToDataset(doc.root().member(QStringLiteral("result")), &rows, nullptr, true);
        benchmark::DoNotOptimize(rows.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kActivos);
}
BENCHMARK(BM_AssetReplyOnly)->Unit(benchmark::kMillisecond);

void BM_LabelSelection(benchmark::State& state)
{
    Register list;
    if (!list.load(reply())) {
        state.SkipWithError("reply not parsed");
        return;
    }
    list.grid.setMultiSelect(true);
    QItemSelectionModel* sel = list.grid.selectionModel();
    const QAbstractItemModel* model = sel->model();
    // Every tenth asset.
    QItemSelection chosen;
    for (int r = 0; r < kSeleccion; ++r) {
        const QModelIndex i = model->index(r * (kActivos / kSeleccion), 0);
        chosen.select(i, i);
    }
    sel->select(chosen, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (list.grid.selectedRecordCount() != kSeleccion) {
        state.SkipWithError("rows not selected");
        return;
    }
    for (auto _ : state) {
        // As the register builds it: the list's layout, one row per selected asset.
        QList<TFieldDef> campos;
        TClientDataSet* rows = list.dm.tbDatos;
        for (int i = 0; i < rows->FieldCount(); ++i)
            campos.append(TFieldDef(rows->Fields(i)->FieldName(), rows->Fields(i)->DataType(), rows->Fields(i)->Size()));
        SelectionDataset activos(QStringLiteral("Activos"), campos);
        const int n = activos.fill(list.grid);
        benchmark::DoNotOptimize(n);
        if (n != kSeleccion)
            state.SkipWithError("selection lost");
    }
    state.SetItemsProcessed(state.iterations() * kSeleccion);
}
BENCHMARK(BM_LabelSelection)->Unit(benchmark::kMillisecond);

} // namespace
