// The cities catalogue as its list loads it: a getCiudades reply of 15,000 cities parsed,
// loaded with its fields created from the reply, indexed by CiudadId and bound to the
// grid of its five columns (should stay under 150 ms); then one keystroke in the grid's
// filter row, the name column narrowed to what was typed (under 30 ms).
#include "bench/support/ListLoad.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCities = 15000;

const char* const kRegions[] = {"ANTIOQUIA", "ATLANTICO", "BOYACA", "CALDAS", "CUNDINAMARCA", "NARIÑO", "SANTANDER", "VALLE DEL CAUCA"};
const char* const kNames[] = {"SAN ", "SANTA ", "VILLA ", "PUERTO ", "EL ", "LA ", "NUEVA ", ""};

// A reply of `rows` cities, in the server's order (not by id).
QByteArray reply(int rows)
{
    QByteArray out = "{\"result\":{\"table\":[[\"CiudadId\",3,0],[\"NombreCiudad\",1,60],[\"Region\",1,60],"
                     "[\"PaisId\",1,5],[\"NombrePais\",1,60]],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const int id = 5000 + (r * 7919) % (rows * 7);
        out += r ? ",[" : "[";
        out += QByteArray::number(id) + ",\"" + kNames[r % 8] + "MUNICIPIO " + QByteArray::number(r) + "\",\"" +
               kRegions[r % 8] + "\",\"CO\",\"COLOMBIA\"]";
    }
    return out + "]}}";
}

struct CitiesList {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* tbDatos = new TClientDataSet(QStringLiteral("tbDatos"), form.get());
    TDataSource* dsDatos = new TDataSource(QStringLiteral("dsDatos"), form.get());
    GridView* tvDatos = new GridView(form.get(), QStringLiteral("tvDatos"));

    CitiesList()
    {
        tvDatos->BeginUpdate();
        tvDatos->addColumn(QStringLiteral("tvDatosCiudadId"), QStringLiteral("CiudadId"), QStringLiteral("Ciudad"), 80);
        tvDatos->addColumn(QStringLiteral("tvDatosNombreCiudad"), QStringLiteral("NombreCiudad"),
                           QStringLiteral("Nombre de la Ciudad"), 240);
        tvDatos->addColumn(QStringLiteral("tvDatosRegion"), QStringLiteral("Region"), QStringLiteral("Región"), 160);
        tvDatos->addColumn(QStringLiteral("tvDatosPaisId"), QStringLiteral("PaisId"), QStringLiteral("País"), 60);
        tvDatos->addColumn(QStringLiteral("tvDatosNombrePais"), QStringLiteral("NombrePais"),
                           QStringLiteral("Nombre del País"), 160);
        tvDatos->EndUpdate();
        tvDatos->resize(900, 600);
    }

    // What the list does with the reply: fields from the reply, the rows, the index, the grid.
    bool load(const QByteArray& json)
    {
        return loadListReply(json, tbDatos, nullptr, dsDatos, tvDatos, QStringLiteral("CiudadId"));
    }
};

void BM_CitiesLoadAndIndex(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QByteArray json = reply(rows);
    timeListLoad<CitiesList>(state, json, rows);
    state.SetComplexityN(rows);
}
BENCHMARK(BM_CitiesLoadAndIndex)->Arg(kCities)->Unit(benchmark::kMillisecond);

// One keystroke in the filter row: the name filter grows by a letter, or is emptied and
// typed again, as a user narrows the list.
void BM_CitiesFilterKeystroke(benchmark::State& state)
{
    CitiesList list;
    if (!list.load(reply(kCities))) {
        state.SkipWithError("reply not parsed");
        return;
    }
    list.tvDatos->showFilterRow();
    GridColumn* nombre = list.tvDatos->columnByField(QStringLiteral("NombreCiudad"));
    const QString typed = QStringLiteral("SAN%MUNICIPIO 1");
    int i = 0;
    for (auto _ : state) {
        const int length = 1 + i % int(typed.size());
        list.tvDatos->setFilterText(nombre, typed.left(length));
        benchmark::DoNotOptimize(list.tvDatos->recordCount());
        ++i;
    }
}
BENCHMARK(BM_CitiesFilterKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
