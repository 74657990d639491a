// The purchase documents list as the buyer meets it, through the real module and the
// wire against the stand-in on loopback: getFacturasCompra of 20,000 documents, each
// row taking its attachment mark and its VAT-plus-consumption total as it is loaded,
// bound to the grid; and the labels of a purchase made from its lines.
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "purchasing/purchaseinvoices/PurchaseLabels.h"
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

// The labels of a purchase: 2,000 lines of 25 units each make 50,000 label rows, built
// from the lines the server returned (the label dialog's step before every print item).
void BM_PurchaseLabels(benchmark::State& state)
{
    const int lines = int(state.range(0));
    TClientDataSet source;
    source.FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
    source.FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 20);
    source.FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 120);
    source.FieldDefs().Add(QStringLiteral("CodigoBar"), ftString, 30);
    source.FieldDefs().Add(QStringLiteral("Cantidad"), ftFloat);
    source.FieldDefs().Add(QStringLiteral("Precio"), ftCurrency);
    source.FieldDefs().Add(QStringLiteral("PrecioOt"), ftCurrency);
    source.CreateDataSet();
    for (int i = 0; i < lines; ++i)
        source.AppendRecord({i + 1, QStringLiteral("P%1").arg(i), QStringLiteral("PRODUCTO %1").arg(i),
                             QStringLiteral("7701234%1").arg(i, 6, 10, QLatin1Char('0')), 25.0,
                             32000, 29500});
    TClientDataSet labels;
    for (auto _ : state) {
        const int made = purchase::expandLabels(source, labels);
        if (made != lines * 25)
            state.SkipWithError("wrong number of labels");
        benchmark::DoNotOptimize(made);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * lines * 25);
}
BENCHMARK(BM_PurchaseLabels)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
