// The largest reply the client meets: a table object of 100,000 rows (about
// 21 MB) going from the socket into a client dataset, measured against its
// anchors on the same bytes: simdjson and RapidJSON's SAX reader taking every
// value, and OpenSSL's RC4. The stages are measured on their own too (RC4,
// frame, dataset load). At the end the program prints, from one interleaved run
// on the same bytes, each of our figures beside its anchor's, and the peak
// memory of loading a 1,000,000-row reply as a multiple of the reply's size.
#include "framework/clientruntime/BlockingSocket.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/JSONTools.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Json.h"

#include <benchmark/benchmark.h>
#include <openssl/rc4.h>
#include <rapidjson/reader.h>
#include <simdjson.h>

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QByteArray makeReply(int rows)
{
    QByteArray t;
    t.reserve(qsizetype(rows) * 216 + 512);
    t += R"({"result":{"table":[["TerceroId",3,0],["Nombre",1,80],["Direccion",1,120],["Valor",7,0],)"
         R"(["Saldo",6,0],["Fecha",11,0],["Estado",1,2],["Observaciones",16,0],["Documento",25,0]],"data":[)";
    for (int i = 0; i < rows; ++i) {
        if (i)
            t += ',';
        t += "[" + QByteArray::number(i + 1) + ",\"PACIENTE DE PRUEBA NÚMERO " + QByteArray::number(i)
             + "\",\"CALLE " + QByteArray::number(i % 200) + " # 45-67 BARRIO CENTRO, BOGOTÁ D.C.\","
             + QByteArray::number(i * 1.25 + 0.0125, 'f', 4) + "," + QByteArray::number(i * -0.5, 'f', 2) + ","
             + QByteArray::number(1700000000LL + i * 3600LL) + ",\"AC\",\"Sin observaciones "
             + "adicionales para este registro de la tabla de prueba\"," + QByteArray::number(9000000000LL + i) + "]";
    }
    t += "]}}";
    return t;
}

const QByteArray& replyText()
{
    static const QByteArray text = makeReply(100000);
    return text;
}

// Writes into memory; reads back what was written.
class LoopChannel : public ByteChannel {
public:
    QByteArray data;
    int64_t pos = 0;
    void writeAll(const char* d, int64_t n) override { data.append(d, qsizetype(n)); }
    void readExact(char* d, int64_t n) override
    {
        std::memcpy(d, data.constData() + pos, size_t(n));
        pos += n;
    }
};

QByteArray frameOf(const QByteArray& payload, bool enciphered)
{
    LoopChannel ch;
    QByteArray p = payload;
    SendBuffer(ch, p, enciphered ? kCipherMode : QString());
    return ch.data;
}

// A server that answers every request on its connections with one prepared
// frame, written straight from memory (no work of its own per call).
class FrameServer {
public:
    explicit FrameServer(QByteArray frame) : m_frame(std::move(frame))
    {
        m_listener.listen(QStringLiteral("127.0.0.1"), 0);
        m_thread = std::thread([this] { run(); });
    }
    ~FrameServer()
    {
        m_stop = true;
        m_listener.stop();
        if (m_thread.joinable())
            m_thread.join();
    }
    quint16 port() const { return m_listener.port(); }

private:
    void run()
    {
        while (!m_stop) {
            std::unique_ptr<BlockingSocket> s = m_listener.accept(100);
            if (!s)
                continue;
            try {
                for (;;) {
                    QByteArray req;
                    QString mode;
                    ReceiveBuffer(*s, req, mode);
                    s->writeAll(m_frame);
                }
            } catch (...) {
            }
        }
    }
    QByteArray m_frame;
    BlockingListener m_listener;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// ---------------------------------------------------------------- the reference

// simdjson's on-demand reader reading every value of the table as its type.
int64_t simdjsonEveryValue(const simdjson::padded_string& text, simdjson::ondemand::parser& parser)
{
    int64_t sum = 0;
    simdjson::ondemand::document doc = parser.iterate(text);
    simdjson::ondemand::object result = doc["result"].get_object();
    for (auto member : result) {
        std::string_view key = member.unescaped_key();
        if (key == "table") {
            for (auto col : member.value().get_array()) {
                for (auto v : col.get_array()) {
                    if (v.type() == simdjson::ondemand::json_type::string)
                        sum += int64_t(std::string_view(v.get_string()).size());
                    else
                        sum += int64_t(v.get_int64());
                }
            }
            continue;
        }
        for (auto row : member.value().get_array()) {
            int c = 0;
            for (auto v : row.get_array()) {
                switch (c++) {
                case 0:
                case 5:
                case 8: sum += int64_t(v.get_int64()); break;
                case 3:
                case 4: sum += int64_t(double(v.get_double())); break;
                default: sum += int64_t(std::string_view(v.get_string()).size()); break;
                }
            }
        }
    }
    return sum;
}

// RapidJSON's SAX reader handing every value of the same text to a handler
// that takes it (numbers by RapidJSON's own conversion).
struct TakeEveryValue : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TakeEveryValue> {
    int64_t sum = 0;
    bool Null() { return true; }
    bool Bool(bool b) { sum += b; return true; }
    bool Int(int i) { sum += i; return true; }
    bool Uint(unsigned u) { sum += u; return true; }
    bool Int64(int64_t i) { sum += i; return true; }
    bool Uint64(uint64_t u) { sum += int64_t(u); return true; }
    bool Double(double d) { sum += int64_t(d); return true; }
    bool String(const char*, rapidjson::SizeType n, bool) { sum += n; return true; }
    bool Key(const char*, rapidjson::SizeType n, bool) { sum += n; return true; }
    bool StartObject() { return true; }
    bool EndObject(rapidjson::SizeType) { return true; }
    bool StartArray() { return true; }
    bool EndArray(rapidjson::SizeType) { return true; }
};

int64_t rapidjsonEveryValue(const QByteArray& text)
{
    rapidjson::Reader reader;
    rapidjson::StringStream in(text.constData());
    TakeEveryValue h;
    reader.Parse(in, h);
    return h.sum;
}

// OpenSSL's RC4 over the same bytes with the same key (the low-level call,
// deprecated in OpenSSL 3 but still built).
void opensslRc4(const QByteArray& key, QByteArray& buf)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    RC4_KEY k;
    RC4_set_key(&k, int(key.size()), reinterpret_cast<const unsigned char*>(key.constData()));
    RC4(&k, size_t(buf.size()), reinterpret_cast<const unsigned char*>(buf.constData()),
        reinterpret_cast<unsigned char*>(buf.data()));
#pragma GCC diagnostic pop
}

void ourRc4(const QByteArray& key, QByteArray& buf)
{
    Rc4 rc4(reinterpret_cast<const unsigned char*>(key.constData()), int(key.size()));
    rc4.apply(buf.data(), buf.size());
}

const QByteArray& rc4Key()
{
    static const QByteArray key = QCryptographicHash::hash("Aar$", QCryptographicHash::Sha1);
    return key;
}

void setBytes(benchmark::State& state, int64_t perIteration)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * perIteration);
}

void BM_SimdjsonEveryValue(benchmark::State& state)
{
    const simdjson::padded_string text(replyText().constData(), size_t(replyText().size()));
    simdjson::ondemand::parser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(simdjsonEveryValue(text, parser));
    setBytes(state, replyText().size());
}
BENCHMARK(BM_SimdjsonEveryValue)->Unit(benchmark::kMillisecond);

void BM_RapidjsonSaxEveryValue(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rapidjsonEveryValue(replyText()));
    setBytes(state, replyText().size());
}
BENCHMARK(BM_RapidjsonSaxEveryValue)->Unit(benchmark::kMillisecond);

void BM_OpensslRc4(benchmark::State& state)
{
    QByteArray buf = replyText();
    for (auto _ : state) {
        opensslRc4(rc4Key(), buf);
        benchmark::DoNotOptimize(buf.data());
    }
    setBytes(state, buf.size());
}
BENCHMARK(BM_OpensslRc4)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- stages

void BM_Rc4(benchmark::State& state)
{
    QByteArray buf = replyText();
    for (auto _ : state) {
        ourRc4(rc4Key(), buf);
        benchmark::DoNotOptimize(buf.data());
    }
    setBytes(state, buf.size());
}
BENCHMARK(BM_Rc4)->Unit(benchmark::kMillisecond);

// Receiving an enciphered frame from memory: header, read, RC4.
void BM_FrameReceive(benchmark::State& state)
{
    LoopChannel ch;
    ch.data = frameOf(replyText(), true);
    for (auto _ : state) {
        ch.pos = 0;
        QByteArray out;
        QString mode;
        ReceiveBuffer(ch, out, mode);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, replyText().size());
}
BENCHMARK(BM_FrameReceive)->Unit(benchmark::kMillisecond);

// The table object's text (already in memory) into a dataset.
void BM_DatasetLoad(benchmark::State& state)
{
    JsonDocument d;
    d.parse(replyText());
    const JsonValue table = d.root().member("result");
    for (auto _ : state) {
        TClientDataSet ds;
        TJSONTools::JSONToDataset(table, &ds, nullptr, true);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    setBytes(state, replyText().size());
}
BENCHMARK(BM_DatasetLoad)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the whole call

TTCPClient& clientFor(quint16 port)
{
    static TTCPClient cn;
    cn.setCursorDefault();
    cn.svrParams().setValue("Server", QStringLiteral("127.0.0.1"));
    cn.svrParams().setValue("TCPPort", QString::number(port));
    cn.CloseConexion(true);
    return cn;
}

int64_t loadOverSocket(TTCPClient& cn)
{
    TClientDataSet ds;
    TTCPClientCall call(cn, "lista", "TPruebas");
    cn.getDataSet(&ds);
    return ds.RecordCount();
}

void socketToDataSet(benchmark::State& state, bool enciphered)
{
    FrameServer server(frameOf(replyText(), enciphered));
    TTCPClient& cn = clientFor(server.port());
    for (auto _ : state)
        benchmark::DoNotOptimize(loadOverSocket(cn));
    cn.CloseConexion(true);
    setBytes(state, replyText().size());
}
void BM_SocketToDataSet(benchmark::State& state) { socketToDataSet(state, true); }
void BM_SocketToDataSetPlainFrame(benchmark::State& state) { socketToDataSet(state, false); }
BENCHMARK(BM_SocketToDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SocketToDataSetPlainFrame)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the printed ratios

double msOf(const std::function<void()>& fn)
{
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void printThroughputRatios()
{
    const simdjson::padded_string text(replyText().constData(), size_t(replyText().size()));
    simdjson::ondemand::parser parser;
    FrameServer enc(frameOf(replyText(), true));
    FrameServer plain(frameOf(replyText(), false));
    QByteArray buf = replyText();
    std::vector<double> tSimd, tRapid, tSsl, tRc4, tEnc, tPlain;
    for (int round = 0; round < 15; ++round) {
        tSimd.push_back(msOf([&] { benchmark::DoNotOptimize(simdjsonEveryValue(text, parser)); }));
        tRapid.push_back(msOf([&] { benchmark::DoNotOptimize(rapidjsonEveryValue(replyText())); }));
        tSsl.push_back(msOf([&] { opensslRc4(rc4Key(), buf); }));
        tRc4.push_back(msOf([&] { ourRc4(rc4Key(), buf); }));
        TTCPClient& a = clientFor(enc.port());
        tEnc.push_back(msOf([&] { benchmark::DoNotOptimize(loadOverSocket(a)); }));
        TTCPClient& b = clientFor(plain.port());
        tPlain.push_back(msOf([&] { benchmark::DoNotOptimize(loadOverSocket(b)); }));
    }
    clientFor(enc.port()).CloseConexion(true);
    const double mb = replyText().size() / 1e6;
    const double s = median(tSimd), r = median(tRapid), o = median(tSsl), c = median(tRc4), e = median(tEnc),
                 p = median(tPlain);
    auto line = [&](const char* what, double ms) {
        std::printf("  %-38s %8.1f ms  (%4.0f MB/s)\n", what, ms, mb * 1e3 / ms);
    };
    double load[1] = {0};
    ::getloadavg(load, 1);
    std::printf("\nSame %.1f MB reply, medians of 15 interleaved rounds (wall clock; machine load %.1f):\n", mb, load[0]);
    line("anchor: simdjson reading every value", s);
    line("anchor: RapidJSON SAX taking every value", r);
    line("anchor: OpenSSL RC4", o);
    line("RC4 (ours)", c);
    line("socket -> dataset, plain frame", p);
    line("socket -> dataset, enciphered", e);
    std::printf("Goals:\n");
    std::printf("  RC4 / OpenSSL RC4                           %.2f  (goal <= 1)\n", c / o);
    std::printf("  plain / RapidJSON SAX                       %.2f  (goal <= 1)\n", p / r);
    std::printf("  enciphered / max(RC4, plain)                %.2f  (goal <= 1.2)\n", e / std::max(c, p));
    std::printf("  plain / simdjson                            %.2f\n", p / s);
}

int64_t statusKb(const char* field)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(f, line))
        if (line.compare(0, n, field) == 0)
            return std::stoll(line.substr(n + 1));
    return -1;
}

// The 1,000,000-row reply is served by a child process, so only the client's
// memory is in this process.
struct MillionServer {
    pid_t pid = -1;
    quint16 port = 0;
    int64_t replyBytes = 0;
};

MillionServer startMillionServer()
{
    int fds[2];
    MillionServer m;
    if (::pipe(fds) != 0)
        return m;
    m.pid = ::fork();
    if (m.pid == 0) {
        ::close(fds[0]);
        const QByteArray reply = makeReply(1000000);
        {
            FrameServer server(frameOf(reply, true));
            const int64_t info[2] = {server.port(), reply.size()};
            (void)!::write(fds[1], info, sizeof info);
            for (;;)
                ::pause();   // until the parent ends it
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    int64_t info[2] = {0, 0};
    if (::read(fds[0], info, sizeof info) == sizeof info) {
        m.port = quint16(info[0]);
        m.replyBytes = info[1];
    }
    return m;
}

void printPeakMemory(const MillionServer& m)
{
    if (m.port == 0) {
        std::printf("  (the 1,000,000-row server did not start)\n");
        return;
    }
    TTCPClient& cn = clientFor(m.port);
    const int64_t before = statusKb("VmRSS:");
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    TClientDataSet ds;
    double ms = 0;
    {
        TTCPClientCall call(cn, "lista", "TPruebas");
        ms = msOf([&] { cn.getDataSet(&ds); });
    }
    const int64_t peak = statusKb("VmHWM:");
    const double reply = double(m.replyBytes);
    std::printf("\n1,000,000 rows, %.0f MB reply: loaded in %.0f ms, %d rows\n", reply / 1e6, ms, ds.RecordCount());
    std::printf("  peak memory of the load %.0f MB = %.2f x the reply's size\n", double(peak - before) / 1e3,
                double(peak - before) * 1024.0 / reply);
    cn.CloseConexion(true);
}

} // namespace

// ---------------------------------------------------------------- cold load

int64_t minorFaults()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// A fresh process that waits for a server's port, then loads the reply three
// times: the first load is the cold one (nothing of the process's memory reused).
struct ColdClient {
    pid_t pid = -1;
    int toChild = -1, fromChild = -1;
};

ColdClient startColdClient(int argc, char** argv)
{
    int down[2], up[2];
    ColdClient c;
    if (::pipe(down) != 0 || ::pipe(up) != 0)
        return c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::close(down[1]);
        ::close(up[0]);
        int64_t port = 0;
        if (::read(down[0], &port, sizeof port) != sizeof port)
            ::_exit(0);
        QCoreApplication app(argc, argv);
        double out[6];
        for (int k = 0; k < 3; ++k) {
            TTCPClient& cn = clientFor(quint16(port));
            const int64_t f0 = minorFaults();
            out[2 * k] = msOf([&] { benchmark::DoNotOptimize(loadOverSocket(cn)); });
            out[2 * k + 1] = double(minorFaults() - f0);
        }
        (void)!::write(up[1], out, sizeof out);
        ::_exit(0);
    }
    ::close(down[0]);
    ::close(up[1]);
    c.toChild = down[1];
    c.fromChild = up[0];
    return c;
}

void printColdLoad(const ColdClient& c)
{
    if (c.pid <= 0)
        return;
    FrameServer plain(frameOf(replyText(), false));
    const int64_t port = plain.port();
    double r[6] = {};
    if (::write(c.toChild, &port, sizeof port) != sizeof port || ::read(c.fromChild, r, sizeof r) != sizeof r) {
        std::printf("  (the cold client did not answer)\n");
    } else {
        std::printf("\nCold load (a fresh process, its first reply; plain frame):\n");
        std::printf("  first %.1f ms, %.0f page faults; second %.1f ms, %.0f faults; third %.1f ms, %.0f faults\n", r[0],
                    r[1], r[2], r[3], r[4], r[5]);
        std::printf("  cold / warm (third)                         %.2f  (goal <= 2)\n", r[0] / r[4]);
    }
    ::waitpid(c.pid, nullptr, 0);
}

int main(int argc, char** argv)
{
    // The children are made before any thread exists.
    const ColdClient cold = startColdClient(argc, argv);
    const bool million = std::getenv("BENCH_WIRE_NO_MILLION") == nullptr;
    const MillionServer m = million ? startMillionServer() : MillionServer{};
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printThroughputRatios();
    printColdLoad(cold);
    if (million) {
        printPeakMemory(m);
        ::kill(m.pid, SIGKILL);
        ::waitpid(m.pid, nullptr, 0);
    }
    return 0;
}
