// The largest reply the client meets: a table object of 100,000 rows (about
// 20 MB) going from the socket into a client dataset. Each stage is measured on
// its own (frame + RC4, JSON parse, dataset load), then the whole call through
// TTCPClient against the stand-in server on 127.0.0.1.
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/JSONTools.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Json.h"
#include "testing/standin/StandInServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstring>

namespace {

const QByteArray& replyText()
{
    static const QByteArray text = [] {
        QByteArray t;
        t.reserve(21 * 1024 * 1024);
        t += R"({"result":{"table":[["TerceroId",3,0],["Nombre",1,80],["Direccion",1,120],["Valor",7,0],)"
             R"(["Saldo",6,0],["Fecha",11,0],["Estado",1,2],["Observaciones",16,0],["Documento",25,0]],"data":[)";
        for (int i = 0; i < 100000; ++i) {
            if (i)
                t += ',';
            t += "[" + QByteArray::number(i + 1) + ",\"PACIENTE DE PRUEBA NÚMERO " + QByteArray::number(i)
                 + "\",\"CALLE " + QByteArray::number(i % 200) + " # 45-67 BARRIO CENTRO, BOGOTÁ D.C.\","
                 + QByteArray::number(i * 1.25 + 0.0125, 'f', 4) + "," + QByteArray::number(i * -0.5, 'f', 2)
                 + "," + QByteArray::number(1700000000LL + i * 3600LL) + ",\"AC\",\"Sin observaciones "
                 + "adicionales para este registro de la tabla de prueba\"," + QByteArray::number(9000000000LL + i)
                 + "]";
        }
        t += "]}}";
        return t;
    }();
    return text;
}

// Reads back what was written, from memory.
class LoopChannel : public ByteChannel {
public:
    QByteArray data;
    int64_t pos = 0;
    void writeAll(const char* d, int64_t n) override { data.append(d, int(n)); }
    void readExact(char* d, int64_t n) override
    {
        std::memcpy(d, data.constData() + pos, size_t(n));
        pos += n;
    }
};

void setBytes(benchmark::State& state, int64_t perIteration)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * perIteration);
}

void BM_Rc4(benchmark::State& state)
{
    QByteArray buf = replyText();
    const QByteArray key = QCryptographicHash::hash("Aar$", QCryptographicHash::Sha1);
    for (auto _ : state) {
        Rc4 rc4(reinterpret_cast<const unsigned char*>(key.constData()), key.size());
        rc4.apply(buf.data(), buf.size());
        benchmark::DoNotOptimize(buf.data());
    }
    setBytes(state, buf.size());
}
BENCHMARK(BM_Rc4)->Unit(benchmark::kMillisecond);

void BM_Sha1(benchmark::State& state)
{
    const QByteArray& t = replyText();
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(t, QCryptographicHash::Sha1));
    setBytes(state, t.size());
}
BENCHMARK(BM_Sha1)->Unit(benchmark::kMillisecond);

// Receiving an enciphered frame from memory: header, read, RC4.
void BM_FrameReceive(benchmark::State& state)
{
    LoopChannel ch;
    QByteArray payload = replyText();
    SendBuffer(ch, payload, kCipherMode);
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

void BM_JsonParse(benchmark::State& state)
{
    for (auto _ : state) {
        JsonDocument d;
        benchmark::DoNotOptimize(d.parseInPlace(QByteArray(replyText().constData(), replyText().size())));
    }
    setBytes(state, replyText().size());
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);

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

// The whole call: request, enciphered 20 MB reply over loopback, parse, load.
void BM_GetDataSetOverLoopback(benchmark::State& state)
{
    StandInServer server;
    server.setRequireSession(false);
    server.on("TPruebas.lista", StandInReply::object(replyText()));
    server.start();
    TTCPClient cn;
    cn.setCursorDefault();
    cn.svrParams().setValue("Server", StandInServer::host());
    cn.svrParams().setValue("TCPPort", QString::number(server.port()));
    for (auto _ : state) {
        TClientDataSet ds;
        TTCPClientCall call(cn, "lista", "TPruebas");
        cn.getDataSet(&ds);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    setBytes(state, replyText().size());
}
BENCHMARK(BM_GetDataSetOverLoopback)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
