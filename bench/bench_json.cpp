// Decoding a table object of 100,000 rows (about 20 MB), the largest reply the
// client meets: RapidJSON's DOM (what the wire layer uses), simdjson's DOM, and
// our JsonDocument over RapidJSON including a walk over every cell.
#include "platform/rtl/Json.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#ifdef QUORLA_HAVE_SIMDJSON
#include <simdjson.h>
#endif

#include <QByteArray>
#include <QString>

namespace {

const QByteArray& tableText()
{
    static const QByteArray text = [] {
        QByteArray t;
        t.reserve(21 * 1024 * 1024);
        t += R"({"table":[["TerceroId",3,0],["Nombre",1,80],["Direccion",1,120],["Valor",7,0],)"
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
        t += "]}";
        return t;
    }();
    return text;
}

void BM_RapidJsonDom(benchmark::State& state)
{
    const QByteArray& t = tableText();
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse(t.constData(), size_t(t.size()));
        benchmark::DoNotOptimize(d.IsObject());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * t.size());
}
BENCHMARK(BM_RapidJsonDom)->Unit(benchmark::kMillisecond);

#ifdef QUORLA_HAVE_SIMDJSON
void BM_SimdJsonDom(benchmark::State& state)
{
    const QByteArray& t = tableText();
    simdjson::padded_string padded(t.constData(), size_t(t.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element e;
        auto err = parser.parse(padded).get(e);
        benchmark::DoNotOptimize(err);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * t.size());
}
BENCHMARK(BM_SimdJsonDom)->Unit(benchmark::kMillisecond);

// simdjson needs a padded copy of each reply; count that copy too.
void BM_SimdJsonDomWithCopy(benchmark::State& state)
{
    const QByteArray& t = tableText();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::padded_string padded(t.constData(), size_t(t.size()));
        simdjson::dom::element e;
        auto err = parser.parse(padded).get(e);
        benchmark::DoNotOptimize(err);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * t.size());
}
BENCHMARK(BM_SimdJsonDomWithCopy)->Unit(benchmark::kMillisecond);
#endif

// The wire's own layer parsing in place (what the client does with a reply).
void BM_JsonDocumentParseInPlace(benchmark::State& state)
{
    const QByteArray& t = tableText();
    for (auto _ : state) {
        QByteArray copy(t.constData(), t.size());
        JsonDocument d;
        benchmark::DoNotOptimize(d.parseInPlace(std::move(copy)));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * t.size());
}
BENCHMARK(BM_JsonDocumentParseInPlace)->Unit(benchmark::kMillisecond);

// The wire's own layer: parse, then read every cell the way a dataset load does.
void BM_JsonDocumentParseAndWalk(benchmark::State& state)
{
    const QByteArray& t = tableText();
    for (auto _ : state) {
        JsonDocument d;
        d.parseInPlace(QByteArray(t.constData(), t.size()));
        const JsonValue rows = d.root().memberValue(1);
        int64_t sum = 0;
        const int n = rows.size();
        for (int r = 0; r < n; ++r) {
            const JsonValue row = rows.at(r);
            sum += row.at(0).toInt64();
            sum += row.at(1).toString().size();
            sum += int64_t(row.at(3).toDouble());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * t.size());
}
BENCHMARK(BM_JsonDocumentParseAndWalk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
