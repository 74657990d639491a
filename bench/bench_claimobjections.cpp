// The objections register as the biller meets it, through the real module and the wire
// against the stand-in on loopback:
//  - the register opened on getGlosas of 50,000 objections, each row taking its
//    attachment mark and voucher numbers as it is loaded, bound to the grid with its sums;
//  - 2,000 closed objections reopened: their ids gathered in the order selected, AbrirGlosas
//    answered with them, and each reply row applied onto its own list row.
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QItemSelectionModel>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// `rows` objections; the first `closed` of them closed ("CE"), or all reopened.
QByteArray glosas(int rows, int closed, const char* estadoCerradas = "CE")
{
    QByteArray out = "{\"result\":{\"table\":[" + column("GlosaId", 3, 0) + "," + column("RadicaId", 3, 0) + ","
                     + column("FechaGls", 11, 0) + "," + column("TipoDocId", 1, 4) + "," + column("Documento", 3, 0) + ","
                     + column("Descripcion", 1, 200) + "," + column("ValorGlosa", 7, 0) + "," + column("AceptadoGl", 7, 0)
                     + "," + column("SaldoGlosa", 7, 0) + "," + column("CodigoFdo", 1, 10) + ","
                     + column("NombreFdo", 1, 60) + "," + column("Estado", 1, 2) + "," + column("TipoDocGls", 1, 4) + ","
                     + column("DocumentoGls", 3, 0) + "," + column("TipoDocGlsC", 1, 4) + ","
                     + column("DocumentoGlsC", 3, 0) + "," + column("AnexosId", 3, 0) + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += n + "," + QByteArray::number(500 + r / 20) + ",1709510400,\"FV\"," + QByteArray::number(1500 + r / 3)
               + ",\"GLOSA POR TARIFA " + n + "\"," + QByteArray::number(10000 + r % 997) + ".5,0,"
               + QByteArray::number(10000 + r % 997) + ".5,\"EPS001\",\"SALUD TOTAL EPS\",\""
               + (r < closed ? estadoCerradas : "AC") + "\",\"CG\"," + QByteArray::number(r % 3 ? r : 0) + ",\"CC\","
               + QByteArray::number(r < closed ? r : 0) + "," + QByteArray::number(r % 5 ? 0 : r) + "]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"ClaimObjections.bpl"},
                                R"({"result":"RUN=S,MOD=S,ANL=S,CRG=S,CON=S,ABR=S,MSV=S"})");
    return s;
}

void BM_ClaimObjectionsOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getGlosas"), glosas(rows, 0));
    for (auto _ : state) {
        StringList none;
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmClaimObjectionsView"), none);
        state.PauseTiming();
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        if (!grid || !grid->DataSet() || grid->DataSet()->RecordCount() != rows)
            state.SkipWithError("the register did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ClaimObjectionsOpen)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ClaimObjectionsReopen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int reopened = int(state.range(1));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getGlosas"), glosas(rows, reopened));
    s.server.on(QStringLiteral("THospital.AbrirGlosas"), glosas(reopened, reopened, "AC"));
    StringList none;
    std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmClaimObjectionsView"), none);
    auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
    auto* actions = list->findChild<ActionList*>(QStringLiteral("acManager"));
    auto* abrir = list->findChild<Action*>(QStringLiteral("acAbrirGls"));
    for (auto _ : state) {
        state.PauseTiming();
        list->doUpdateForm(none);
        // The closed rows selected at once (a shift-click), the first one focused.
        grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(reopened - 1, 0)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        actions->updateNow();
        s.messages.answerDialog(mrYes);
        state.ResumeTiming();
        abrir->execute();
        state.PauseTiming();
        TClientDataSet* ds = grid->DataSet();
        ds->First();
        if (ds->FieldByName(QStringLiteral("Estado"))->AsString() != QLatin1String("AC"))
            state.SkipWithError("the objections were not reopened");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * reopened);
}
BENCHMARK(BM_ClaimObjectionsReopen)->Args({50000, 2000})->Unit(benchmark::kMillisecond);

} // namespace
