// Saving a RIPS body as the generation does: the final break checked, the body written
// through a save file and its lines counted on the bytes. A filing of a large insurer
// reaches hundreds of megabytes; the body is never copied, so the peak memory stays at
// one body (reported as peak_rss_MB beside the time).
#include "framework/formfoundation/files/ServerFileSave.h"
#include "platform/rtl/ProgramFolder.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// A users file of about `bytes` bytes, lines ended by CR LF.
const QByteArray& body()
{
    static const QByteArray b = [] {
        const QByteArray line = "CC,1234567890,EPS001,1,GOMEZ,PEREZ,ANA,MARIA,34,1,F,76,001,U\r\n";
        const qint64 target = 300LL * 1024 * 1024;
        QByteArray out;
        out.reserve(target + line.size());
        while (out.size() < target)
            out += line;
        return out;
    }();
    return b;
}

double peakRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void BM_SaveAndCountRipsBody(benchmark::State& state)
{
    const QByteArray& b = body();
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    const QString folder = ServerFileSave::downloadsFolder({QStringLiteral("RIPS"), QStringLiteral("EPS001"),
                                                            QStringLiteral("C123")});
    qint64 lines = 0;
    for (auto _ : state) {
        const QByteArrayView data = ServerFileSave::withoutFinalBreak(b);
        ServerFileSave::saveBytes(folder + QStringLiteral("/US000123.txt"), data);
        lines = ServerFileSave::countLines(data);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * b.size());
    state.counters["lines"] = double(lines);
    state.counters["peak_rss_MB"] = peakRssMb();
    ProgramFolder::setPath(QString());
}
BENCHMARK(BM_SaveAndCountRipsBody)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CountRipsLines(benchmark::State& state)
{
    const QByteArray& b = body();
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerFileSave::countLines(b));
    state.SetBytesProcessed(state.iterations() * b.size());
}
BENCHMARK(BM_CountRipsLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
