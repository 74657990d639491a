// A regulatory file of 200 MB (a Circular 015 or RIPS file of a large filing) asked of the
// server and streamed to disk as its bytes arrive: the time, and the resident memory the
// download adds on top of what the process held before it (peak during the download less
// before; the goal is under 32 MB). The server runs in a process of its own, so its copy
// of the file is not counted.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "platform/rtl/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kFileBytes = 200LL * 1024 * 1024;

// A field of /proc/self/status, in kB ("VmRSS", "VmHWM").
long statusKb(const char* AField)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+)").arg(QLatin1String(AField)),
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : 0;
}

// The peak resident size starts again from the current one.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct StandIn {
    QTemporaryDir fixtures;
    QProcess program;
    QString port;

    bool start()
    {
        QDir(fixtures.path()).mkpath(QStringLiteral("files"));
        QFile reply(fixtures.filePath(QStringLiteral("THospitalInf.GenerarCircular015.json")));
        if (!reply.open(QIODevice::WriteOnly))
            return false;
        reply.write(R"({"files": 1})");
        reply.close();
        QFile body(fixtures.filePath(QStringLiteral("files/Archivo")));
        if (!body.open(QIODevice::WriteOnly))
            return false;
        const QByteArray line = "<claim nit=\"900123456\" poliza=\"AT-1234567\" valor=\"1250000.00\"/>\r\n";
        QByteArray block;
        while (block.size() < 1024 * 1024)
            block += line;
        for (qint64 written = 0; written < kFileBytes; written += block.size())
            body.write(block);
        body.close();
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/quorla-standin"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--any-session"), fixtures.path()});
        if (!program.waitForStarted())
            return false;
        QByteArray banner;
        while (!banner.contains('\n') && program.waitForReadyRead(30000))
            banner += program.readAllStandardOutput();
        const auto m = QRegularExpression(QStringLiteral(":(\\d+)\\s*$")).match(QString::fromUtf8(banner.trimmed()));
        port = m.hasMatch() ? m.captured(1) : QString();
        return !port.isEmpty();
    }
    ~StandIn()
    {
        program.terminate();
        program.waitForFinished(5000);
    }
};

void BM_RegulatoryFileStreamedToDisk(benchmark::State& state)
{
    StandIn server;
    if (!server.start()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    QTemporaryDir program;
    ProgramFolder::setPath(program.path());
    const QString folder = ServerFileSave::downloadsFolder({QStringLiteral("Circular015")});
    TTCPClient cn;
    cn.svrParams().setValue(QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
    cn.svrParams().setValue(QStringLiteral("TCPPort"), server.port);
    cn.setSessionId(QStringLiteral("bench"));
    long extraKb = 0;
    qint64 received = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKb("VmRSS");
        ServerFileSave::StreamingFile file(folder + QStringLiteral("/900123456180ST006.xml"));
        {
            TTCPClientCall call(cn, QStringLiteral("GenerarCircular015"), QStringLiteral("THospitalInf"));
            call->getStream(file, QStringLiteral("Archivo"), true);
        }
        received = file.received();
        if (!file.commit())
            state.SkipWithError("nothing was written");
        extraKb = std::max(extraKb, statusKb("VmHWM") - before);
    }
    state.SetBytesProcessed(state.iterations() * received);
    state.counters["file_MB"] = double(received) / (1024.0 * 1024.0);
    state.counters["extra_resident_MB"] = double(extraKb) / 1024.0;
    ProgramFolder::setPath(QString());
}
BENCHMARK(BM_RegulatoryFileStreamedToDisk)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
