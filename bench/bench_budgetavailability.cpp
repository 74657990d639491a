// The availability certificates list as the budget officer meets it, through the real
// module and the wire against the stand-in on loopback: getDisponibilidades of 10,000
// certificates, each row taking its balance as it is loaded, indexed by date and number
// and bound to the grid.
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// `rows` certificates of 2024: a third closed, one in twenty voided.
QByteArray disponibilidades(int rows)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("Vigencia", 3, 0) + "," + column("DisponId", 3, 0) + ","
                     + column("FechaDoc", 11, 0) + "," + column("TipoDspId", 1, 1) + "," + column("Estado", 1, 2) + ","
                     + column("DisponOt", 3, 0) + "," + column("NombreSolc", 1, 120) + "," + column("NombreCar", 1, 120)
                     + "," + column("Concepto", 1, 250) + "," + column("CausaAnul", 1, 250) + ","
                     + column("ValorDSP", 7, 0) + "," + column("ValorREG", 7, 0) + "," + column("ValorAJS", 7, 0)
                     + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += "2024," + n + "," + QByteArray::number(1704067200 + (r % 300) * 86400) + ",\"D\",\""
               + (r % 20 == 0 ? "AN" : r % 3 ? "AC" : "CE") + "\",0,\"SUMINISTROS MEDICOS SAS\",\"SUBGERENCIA\","
               + "\"COMPRA " + n + "\",\"\"," + QByteArray::number(1000000 + r % 997) + ".5,"
               + QByteArray::number(400000 + r % 97) + "," + QByteArray::number(-(r % 7) * 1000) + "]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"BudgetAvailability.bpl"},
                                R"({"result":"RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"})");
    return s;
}

void BM_BudgetAvailabilityOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TPresupto.getDisponibilidades"), disponibilidades(rows));
    for (auto _ : state) {
        StringList none;
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmBudgetAvailabilityView"), none);
        state.PauseTiming();
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        if (!grid || !grid->DataSet() || grid->DataSet()->RecordCount() != rows)
            state.SkipWithError("the list did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_BudgetAvailabilityOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
