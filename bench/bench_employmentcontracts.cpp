// The contract list as the personnel office meets it, through the real module and the
// wire against the stand-in on loopback:
//  - the list opened and painted: getContratos of 20,000 contracts of 21 columns read,
//    every row passing the list's before-post (the attachment mark), bound to the grid
//    and drawn once (should stay under 1.2 s);
//  - one keystroke in the filter row of the employee's name (under 100 ms).
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kContratos = 20000;

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray contratos(int rows)
{
    const char* const states[] = {"AC", "AC", "AC", "CA", "CE", "AN"};
    QByteArray out = "{\"result\":{\"table\":[" + column("ContratoId", 3, 0) + "," + column("ContratoNro", 1, 20) + ","
                     + column("NumeroNit", 1, 20) + "," + column("NombreTerc", 1, 120) + "," + column("NombreTNom", 1, 60)
                     + "," + column("FechaIngreso", 11, 0) + "," + column("FechaFinal", 11, 0) + ","
                     + column("CodigoCar", 1, 10) + "," + column("NombreCar", 1, 60) + "," + column("NombreEmp", 1, 60)
                     + "," + column("GradoEmpl", 1, 10) + "," + column("CodigoProy", 1, 20) + ","
                     + column("NombreProy", 1, 60) + "," + column("Estado", 1, 2) + "," + column("NombreEstd", 1, 30)
                     + "," + column("NombreEPS", 1, 60) + "," + column("NombreEFP", 1, 60) + ","
                     + column("NombreCES", 1, 60) + "," + column("NombreCCF", 1, 60) + "," + column("AnexosId", 3, 0)
                     + "," + column("TerceroId", 3, 0) + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        const char* estado = states[r % 6];
        out += r ? ",[" : "[";
        out += n + ",\"CT-" + n + "\",\"" + QByteArray::number(10000000 + r) + "\",\"EMPLEADO " + n
               + " PEREZ\",\"QUINCENAL\"," + QByteArray::number(1704067200 + (r % 700) * 86400) + ","
               + (r % 6 == 4 ? QByteArray("1735603200") : QByteArray("null")) + ",\"" + QByteArray::number(200 + r % 90)
               + "\",\"CARGO " + QByteArray::number(r % 90) + "\",\"\",\"\",\"01." + QByteArray::number(r % 40)
               + "\",\"CENTRO " + QByteArray::number(r % 40) + "\",\"" + estado + "\",\"" + estado
               + "\",\"SALUD TOTAL EPS\",\"PORVENIR\",\"PORVENIR\",\"COMFAMA\"," + QByteArray::number(r % 5 ? 0 : r)
               + "," + n + "]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"EmploymentContracts.bpl"}, R"({"result":"RUN=S,MOD=S,EST=S"})");
    return s;
}

void BM_ContractListOpenAndPaint(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TNomina.getContratos"), contratos(rows));
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmEmploymentContractsView"));
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        benchmark::DoNotOptimize(grid->grab());
        state.PauseTiming();
        auto* datos = list->findChild<TClientDataSet*>(QStringLiteral("tbContratos"));
        if (!datos || datos->RecordCount() != rows)
            state.SkipWithError("the list did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ContractListOpenAndPaint)->Arg(kContratos)->Unit(benchmark::kMillisecond);

void BM_ContractListFilterKeystroke(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TNomina.getContratos"), contratos(kContratos));
    std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmEmploymentContractsView"));
    auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
    grid->showFilterRow();
    GridColumn* nombre = grid->columnByField(QStringLiteral("NombreTerc"));
    const QString typed = QStringLiteral("EMPLEADO 1%PEREZ");
    int i = 0;
    for (auto _ : state) {
        grid->setFilterText(nombre, typed.left(1 + i % int(typed.size())));
        benchmark::DoNotOptimize(grid->recordCount());
        ++i;
    }
}
BENCHMARK(BM_ContractListFilterKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
