// The sales documents list through the real module and the wire against the stand-in on
// loopback: getFacturasVenta of 100,000 documents in every electronic state, each row
// taking its client fields (attachment mark, state text, the tax authority's status and
// comments with their events) as it is loaded; then a quick close whose reply of 1,000
// rows is put over the list by key (half of them found, half appended); one pass of the
// kitchen monitor.
#include "bench/support/ModuleBenchSession.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "sales/salesinvoices/KitchenTicketPrinter.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <atomic>
#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// `rows` documents numbered from `first`, every second one `step` apart.
QByteArray facturas(int rows, int first = 1, int step = 1)
{
    static const char* const responses[] = {"", "100", "150", "200", "7200002"};
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 25, 0) + ","
                     + column("Alcance", 1, 2) + "," + column("Estado", 1, 2) + "," + column("FechaDoc", 11, 0) + ","
                     + column("NumeroNit", 1, 20) + "," + column("NombreTerc", 1, 120) + "," + column("SubTotalMon", 7, 0)
                     + "," + column("TotalIvaMon", 7, 0) + "," + column("TotalFacMon", 7, 0) + ","
                     + column("AnexosId", 25, 0) + "," + column("Response", 1, 10) + "," + column("Comments", 16, 0) + ","
                     + column("EventosDIAN", 16, 0) + "," + column("CUFE", 1, 120) + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(first + qint64(r) * step);
        const char* response = responses[r % 5];
        out += r ? ",[" : "[";
        out += "\"FV\"," + n + ",\"FV\",\"" + (r % 5 ? "CE" : "AC") + "\",1709251200,\"900123456\",\"CLIENTE " + n + "\","
               + QByteArray::number(10000 + r % 997) + ".5," + QByteArray::number(1900 + r % 97) + ","
               + QByteArray::number(11900 + r % 997) + ".5," + QByteArray::number(r % 7 ? 0 : r) + ",\"" + response
               + "\",\"" + (r % 5 == 2 ? "Rechazo FAD06" : "") + "\",\""
               + (r % 5 == 4 ? "030=2024-03-02 10:15,032=2024-03-04 08:00" : "") + "\",\"CUFE" + n + "\"]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"SalesInvoices.bpl"},
                                R"({"result":"RUN=S,MOD=S,ANL=S,ANC=S,DNL=S,DEL=S,CON=S,DES=S,NRO=S,ACV=S,DTO=S,PRT=S"})");
    return s;
}

void BM_SalesInvoicesOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TInventar.getFacturasVenta"), facturas(rows));
    for (auto _ : state) {
        StringList none;
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmSalesInvoicesView"), none);
        state.PauseTiming();
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        if (!grid || !grid->DataSet() || grid->DataSet()->RecordCount() != rows)
            state.SkipWithError("the list did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_SalesInvoicesOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// 1,000 reply rows over a list of 100,000: every second one a document of the list.
void BM_SalesInvoicesQuickCloseMerge(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TInventar.getFacturasVenta"), facturas(rows));
    s.server.on(QStringLiteral("TInventar.LiquidarYCerrarFacturasVenta"), facturas(1000, rows - 999, 2));
    for (auto _ : state) {
        state.PauseTiming();
        StringList none;
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmSalesInvoicesView"), none);
        auto* quick = list->findChild<Action*>(QStringLiteral("acCerrarRapido"));
        state.ResumeTiming();
        quick->execute();
        state.PauseTiming();
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        if (!grid || grid->DataSet()->RecordCount() != rows + 500)
            state.SkipWithError("the reply was not merged");
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SalesInvoicesQuickCloseMerge)->Arg(100000)->Unit(benchmark::kMillisecond);


// One pass of the kitchen monitor over 200 pending invoices, each with lines for three
// printers (600 tickets), into a print recorder that keeps nothing: the server's replies
// on loopback, the tickets laid out by the automatic layout. The resident size is read
// after each pass: it stays flat from one pass to the next.
class CountingReportUi : public report::ReportUi {
public:
    bool print(report::Report&, const QString&, bool) override
    {
        ++jobs;
        return true;
    }
    void preview(report::Report&) override {}
    void design(report::Report&) override {}
    void showData(report::Report&) override {}
    std::atomic<int> jobs{0};
};

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

QByteArray pendientes(int rows)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 25, 0) + "],\"data\":[";
    for (int r = 0; r < rows; ++r)
        out += (r ? ",[\"FV\"," : "[\"FV\",") + QByteArray::number(1000 + r) + "]";
    return out + "]}}";
}

QByteArray comanda()
{
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 25, 0) + ","
                     + column("OrdenImpId", 3, 0) + "," + column("IndMatrix", 1, 1) + "],\"data\":[[\"FV\",1000,3,\"N\"]]},";
    out += "\"Detalle\":{\"table\":[" + column("ItemId", 3, 0) + "," + column("CodigoProd", 1, 20) + ","
           + column("NombreProd", 1, 100) + "," + column("Impresora", 1, 60) + "],\"data\":[";
    static const char* const printers[] = {"COCINA", "BAR", "PARRILLA"};
    for (int i = 0; i < 6; ++i)
        out += (i ? ",[" : "[") + QByteArray::number(i + 1) + ",\"P" + QByteArray::number(i) + "\",\"PRODUCTO "
               + QByteArray::number(i) + "\",\"" + printers[i % 3] + "\"]";
    out += "]},\"Empresa\":{\"table\":[" + column("NombreTerc", 1, 100) + "],\"data\":[[\"RESTAURANTE\"]]}}";
    return out;
}

void BM_KitchenMonitorPass(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.company(1);
    s.server.on(QStringLiteral("TInventar.getFacturasComanda"), pendientes(rows));
    s.server.on(QStringLiteral("TInventar.getFacturaComanda"), comanda());
    s.server.on(QStringLiteral("TInventar.ActualizarComandaImpr"), QByteArray("{\"result\":1}"));
    TdmPrint::setDesignFetcher([](TTCPClient*, int, const QString&) { return QByteArray(); });
    CountingReportUi ui;
    report::ReportUi::setInstance(&ui);
    KitchenPass pass;
    pass.tipoDocId = QStringLiteral("FV");
    pass.conn = s.dm->getConexion(QStringLiteral("Print"));
    pass.designConn = s.dm->svrConn();
    pass.empresaId = 1;
    long first = 0;
    long last = 0;
    for (auto _ : state) {
        ui.jobs = 0;
        if (runKitchenPass(pass) != rows || ui.jobs != rows * 3)
            state.SkipWithError("the pass did not print every ticket");
        last = residentKb();
        if (!first)
            first = last;
    }
    report::ReportUi::setInstance(nullptr);
    TdmPrint::setDesignFetcher({});
    state.counters["tickets"] = rows * 3;
    state.counters["rss_growth_kb"] = double(last - first);
}
BENCHMARK(BM_KitchenMonitorPass)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
