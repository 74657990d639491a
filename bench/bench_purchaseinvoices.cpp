// The purchase documents list as the buyer meets it, through the real module and the
// wire against the stand-in on loopback: getFacturasCompra of 20,000 documents, each
// row taking its attachment mark and its VAT-plus-consumption total as it is loaded,
// bound to the grid.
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

// `rows` purchase invoices, a third of them closed and one in five with attachments.
QByteArray facturas(int rows)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 3, 0) + ","
                     + column("FechaDoc", 11, 0) + "," + column("NumeroNit", 1, 20) + "," + column("NombreTerc", 1, 120)
                     + "," + column("Soporte", 1, 30) + "," + column("SubTotalMon", 7, 0) + ","
                     + column("TotalIvaMon", 7, 0) + "," + column("TotalConMon", 7, 0) + "," + column("TotalFacMon", 7, 0)
                     + "," + column("MonedaId", 1, 3) + "," + column("Estado", 1, 2) + "," + column("Response", 1, 10) + ","
                     + column("Descripcion", 1, 250) + "," + column("AnexosId", 3, 0) + "," + column("Alcance", 1, 2)
                     + "," + column("TipoFactId", 3, 0) + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += "\"FC1\"," + n + ",1709251200,\"800200300\",\"DROGUERIA CENTRAL S.A.\",\"A-" + n + "\","
               + QByteArray::number(100000 + r % 997) + ".5," + QByteArray::number(19000 + r % 97) + ","
               + QByteArray::number(r % 7 ? 0 : 800) + "," + QByteArray::number(119000 + r % 997) + ".5,\"COP\",\""
               + (r % 3 ? "AC" : "CE") + "\",\"\",\"COMPRA " + n + "\"," + QByteArray::number(r % 5 ? 0 : r) + ",\"FC\",1]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"PurchaseInvoices.bpl"},
                                R"({"result":"RUN=S,MOD=S,ANL=S,DNL=S,DEL=S,CON=S,DES=S,NRO=S,DTO=S"})");
    return s;
}

void BM_PurchaseInvoicesOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TInventar.getFacturasCompra"), facturas(rows));
    for (auto _ : state) {
        StringList none;
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmPurchaseInvoicesView"), none);
        state.PauseTiming();
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        if (!grid || !grid->DataSet() || grid->DataSet()->RecordCount() != rows)
            state.SkipWithError("the list did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_PurchaseInvoicesOpen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
