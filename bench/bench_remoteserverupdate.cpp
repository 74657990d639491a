// The site's send of its pending sales invoices to the central server, as the monthly
// run meets it: 2,000 pending invoices, each read from the site's server as a bundle of
// eleven datasets of ten rows, sent to the central server and marked as sent, both
// servers stand-ins on loopback. The whole send should stay under 20 s (Release), and
// the memory it holds must not grow with the invoices: the work datasets are reused
// from one invoice to the next ("peak_rss_kb" is reported, and the second run must not
// add to the first's).
#include "admin/remoteserverupdate/PushStep.h"
#include "admin/remoteserverupdate/dmRemoteServerUpdateUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "testing/standin/StandInServer.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kFacturas = 2000;
constexpr int kFilas = 10;

QByteArray table(int rows, int tag)
{
    QByteArray out = R"({"table":[["Id",3,0],["Codigo",1,20],["Descripcion",1,60],["Valor",6,0],["Fecha",11,0]],"data":[)";
    for (int r = 0; r < rows; ++r) {
        out += r ? ",[" : "[";
        out += QByteArray::number(tag * 100 + r) + ",\"C" + QByteArray::number(r) + "\",\"RENGLON " +
               QByteArray::number(r) + " DE LA FACTURA\"," + QByteArray::number(12500 + r) + ".25,1735689600]";
    }
    return out + "]}";
}

QByteArray pendingList()
{
    QByteArray out = R"({"result":{"table":[["TipoDocId",1,4],["Documento",3,0]],"data":[)";
    for (int i = 0; i < kFacturas; ++i)
        out += (i ? ",[\"FV\"," : "[\"FV\",") + QByteArray::number(i + 1) + "]";
    return out + "]}}";
}

QByteArray bundle()
{
    QByteArray out = "{";
    int n = 0;
    for (const char* name : {"Factura", "Detalle", "Tercero", "Historia", "DetalleQx", "FacturaHsp", "DetalleHsp",
                             "Liquida", "Pagos", "Documento", "Movimiento"})
        out += (n++ ? ",\"" : "\"") + QByteArray(name) + "\":" + table(kFilas, n);
    return out + "}";
}

long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_SendPendingInvoices(benchmark::State& state)
{
    StandInServer site, central;
    for (StandInServer* s : {&site, &central}) {
        s->setRecording(false);
        s->setRequireSession(false);
        s->start();
    }
    site.on(QStringLiteral("TRemote.getFacturasVenta"), pendingList());
    site.on(QStringLiteral("TRemote.getFacturaVenta"), bundle());
    site.on(QStringLiteral("TRemote.setFacturaVentaSyn"), QByteArray(R"({"result":true})"));
    central.on(QStringLiteral("TRemote.ActualizarFacturaVenta"), QByteArray(R"({"result":"OK"})"));
    TTCPClient local, remote;
    site.signIn(local, QStringLiteral("S1"));
    central.signIn(remote, QStringLiteral("C1"));
    TdmRemoteServerUpdate dm;
    int sent = 0;
    long firstPeak = 0;
    for (auto _ : state) {
        PushRun run{.dm = dm,
                    .local = local,
                    .central = remote,
                    .sedeId = 1,
                    .fechaIni = QDate(2024, 12, 1),
                    .fechaFin = QDate(2024, 12, 31),
                    .log = [](const QString&) {},
                    .restart = [](int) {},
                    .advance = [&sent] { ++sent; }};
        runPushStep(pushSteps().front(), run);
        if (!firstPeak)
            firstPeak = peakRssKb();
    }
    state.counters["invoices"] = double(sent);
    state.counters["peak_rss_kb"] = double(peakRssKb());
    state.counters["rss_growth_kb"] = double(peakRssKb() - firstPeak);
}
BENCHMARK(BM_SendPendingInvoices)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
