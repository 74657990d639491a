// The application form of a treasury document through the real module and the wire
// against the stand-in on loopback:
//  - opening a receipt whose customer has 20,000 open receivables: the template read, the
//    extra columns built, getDocumentosCartXTercero loaded with them, indexed by due date
//    and bound to the grid, the totals worked out once;
//  - one tick on that list: the item's amounts set and posted, and the totals, the amount
//    and the unapplied balance worked out again over every row.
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

QByteArray plantilla()
{
    return "{\"result\":{\"table\":[" + column("TipoRegId", 1, 1) + "," + column("Naturaleza", 1, 1) + "," +
           column("CuentaId", 1, 20) + "," + column("Titulo", 1, 60) + "," + column("NombreCuenta", 1, 120) + "," +
           column("TipoCtaId", 3, 0) + "," + column("Proyecto", 1, 1) +
           "],\"data\":[[\"C\",\"D\",\"1305\",\"\",\"CLIENTES\",3,\"N\"],"
           "[\"A\",\"D\",\"1355\",\"Retención\",\"RETENCION\",5,\"N\"],"
           "[\"A\",\"D\",\"5305\",\"Descuento\",\"DESCUENTOS\",1,\"N\"]]}}";
}

QByteArray partidas(int rows)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 25, 0) + "," +
                     column("CuentaId", 1, 20) + "," + column("SaldoDoc", 7, 0) + "," + column("MovtoDeb", 7, 0) + "," +
                     column("MovtoCre", 7, 0) + "," + column("FechaDoc", 11, 0) + "," + column("Vencimiento", 11, 0) +
                     "," + column("Descripcion", 1, 250) + "," + column("ProyectoId", 3, 0) + "," +
                     column("TerceroAlt", 3, 0) + "],\"data\":[";
    // The server's order is not the due dates': the list sorts them.
    for (int r = 0; r < rows; ++r) {
        const int n = (r * 7919) % rows;
        const QByteArray saldo = QByteArray::number(1000 + n % 997) + ".25";
        out += r ? ",[" : "[";
        out += "\"FV\"," + QByteArray::number(n + 1) + ",\"1305\"," + saldo + "," + saldo + ",0," +
               QByteArray::number(1704067200 + n * 60) + "," + QByteArray::number(1706745600 + (n % 365) * 86400) +
               ",\"FACTURA DE VENTA " + QByteArray::number(n) + "\",0,0]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"PayablesReceivables.bpl"}, R"({"result":"RUN=S"})");
    return s;
}

std::unique_ptr<TfrmBase> openReceipt(ModuleBenchSession& s, TClientDataSet& header)
{
    StringList lines;
    lines.addObject(QStringLiteral("Documento"), &header);
    lines.add(QStringLiteral("ALCANCE=RC"));
    return s.create(QStringLiteral("TfrmPayablesReceivablesDocm"), lines);
}

void fillHeader(TClientDataSet& h)
{
    for (const auto& [name, type, size] : {std::tuple{"TipoDocId", ftString, 4}, {"Documento", ftLargeint, 0},
                                           {"Alcance", ftString, 2}, {"TerceroId", ftInteger, 0},
                                           {"PlantillaId", ftInteger, 0}, {"MontoDoc", ftCurrency, 0},
                                           {"SaldoDoc", ftCurrency, 0}, {"FechaDoc", ftDateTime, 0}})
        h.FieldDefs().Add(QLatin1String(name), type, size);
    h.CreateDataSet();
    h.AppendRecord({QStringLiteral("RC"), 0, QStringLiteral("RC"), 77, 3, 0.0, 0.0, QDateTime(QDate(2024, 3, 1), QTime())});
}

// The replies of a customer with that many open items.
ModuleBenchSession& prepare(int rows, TClientDataSet& header)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TContable.getPlantillaCartera"), plantilla());
    s.server.on(QStringLiteral("TContable.getDocumentosCartXTercero"), partidas(rows));
    fillHeader(header);
    return s;
}

void BM_OpenItemsLoad(benchmark::State& state)
{
    TClientDataSet header;
    ModuleBenchSession& s = prepare(int(state.range(0)), header);
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> form = openReceipt(s, header);
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenItemsLoad)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_TickTotals(benchmark::State& state)
{
    TClientDataSet header;
    ModuleBenchSession& s = prepare(int(state.range(0)), header);
    std::unique_ptr<TfrmBase> form = openReceipt(s, header);
    auto* grid = form->findChild<GridView*>(QStringLiteral("tvCXC"));
    GridColumn* selected = grid->columnByName(QStringLiteral("tvCXCSelected"));
    int row = 0;
    for (auto _ : state) {
        grid->toggleCheck(row, selected);
        row = (row + 1) % 1000;
    }
}
BENCHMARK(BM_TickTotals)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
