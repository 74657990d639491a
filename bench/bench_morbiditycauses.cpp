// The count of the causes of morbidity as an epidemiologist's year of consultations
// meets it: 500,000 reply rows (5,000 diagnoses, ages 0 to 99, both sexes) folded into
// one row per diagnosis with the default age limits, both as the plain fold and through
// the datasets (the reply's rows read, folded, written and ranked by total).
#include "health/morbiditycauses/MorbidityFold.h"
#include "platform/data/ClientDataSet.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 500000;
constexpr int kDiagnoses = 5000;

QList<MorbidityFold::Input> rows()
{
    QList<MorbidityFold::Input> out;
    out.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        const int d = int((qint64(r) * 7919) % kDiagnoses);
        out.append({QStringLiteral("D%1").arg(d, 4, 10, QLatin1Char('0')), QStringLiteral("DIAGNOSTICO %1").arg(d),
                    r % 100, (r & 1) ? QStringLiteral("M") : QStringLiteral("F"), 1 + r % 5});
    }
    return out;
}

void BM_FoldRows(benchmark::State& state)
{
    const QList<MorbidityFold::Input> input = rows();
    const QList<int> limits = MorbidityFold::defaultLimits();
    for (auto _ : state) {
        const QList<MorbidityFold::Row> folded = MorbidityFold::fold(input, limits);
        benchmark::DoNotOptimize(folded.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FoldRows)->Unit(benchmark::kMillisecond);

void BM_FoldReplyIntoTheTable(benchmark::State& state)
{
    TClientDataSet reply(QStringLiteral("tbInforme"));
    reply.FieldDefs().Add(QStringLiteral("DiagnosticoSal"), ftString, 10);
    reply.FieldDefs().Add(QStringLiteral("NombreDiag"), ftString, 600);
    reply.FieldDefs().Add(QStringLiteral("GrupoEdad"), ftInteger);
    reply.FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    reply.FieldDefs().Add(QStringLiteral("Cantidad"), ftInteger);
    reply.CreateDataSet();
    for (const MorbidityFold::Input& in : rows())
        reply.AppendRecord({in.diagnostico, in.nombreDiag, in.edad, in.sexo, in.cantidad});
    TClientDataSet consulta(QStringLiteral("tbConsulta"));
    consulta.FieldDefs().Add(QStringLiteral("Diagnostico"), ftString, 10);
    consulta.FieldDefs().Add(QStringLiteral("NombreDiag"), ftString, 600);
    for (int g = 0; g < MorbidityFold::kGroups; ++g) {
        consulta.FieldDefs().Add(QStringLiteral("Grupo%1M").arg(g), ftInteger);
        consulta.FieldDefs().Add(QStringLiteral("Grupo%1F").arg(g), ftInteger);
    }
    for (const char* f : {"GrupoE", "GrupoTot", "GrupoTotM", "GrupoTotF"})
        consulta.FieldDefs().Add(QLatin1String(f), ftInteger);
    consulta.CreateDataSet();
    const QList<int> limits = MorbidityFold::defaultLimits();
    for (auto _ : state) {
        MorbidityFold::writeRows(MorbidityFold::fold(MorbidityFold::readReply(reply), limits), consulta);
        benchmark::DoNotOptimize(consulta.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FoldReplyIntoTheTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
