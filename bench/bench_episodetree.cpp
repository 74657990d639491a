// The episode hub's tree as it is built after a load: an admission's events (10 care
// episodes; consultations with chains of follow-ups, evolutions, surgical acts with
// their acts, diagnostic aids, procedures, inter-consultations and transfusions) placed
// under their episodes and fixed folders. 3,000 events should build in well under
// 150 ms, and four times as many in less than five times as long.
#include "health/patientadmission/EpisodeTree.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/TreeList.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<TClientDataSet> events(int count, int episodes)
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbHistoria"));
    for (auto [name, type, size] : {std::tuple{"NovedadId", ftInteger, 0}, {"AtencionId", ftInteger, 0},
                                    {"NovedadIn", ftInteger, 0}, {"TipoNovId", ftInteger, 0}, {"TipoOrden", ftString, 1},
                                    {"FechaAtn", ftDateTime, 0}, {"NombreCorto", ftString, 60}, {"NombreAten", ftString, 60},
                                    {"NombreUsr", ftString, 60}, {"NombreEsp", ftString, 60}, {"ImagenBmp", ftString, 20}})
        ds->FieldDefs().Add(QString::fromLatin1(name), type, size);
    ds->CreateDataSet();
    const QDateTime start = naive::dateTime(2024, 3, 1, 7, 0);
    int id = 1;
    const int perEpisode = count / episodes;
    for (int e = 1; e <= episodes; ++e) {
        int made = 0;
        int parent = 0;
        while (made < perEpisode) {
            // A group of ten: a top event, a chain of follow-ups under it, an evolution, a
            // surgical act with its act and orders of each kind.
            const int top = id;
            struct Row {
                int parent, type;
                const char* orden;
            } group[] = {{0, 2, ""},     {top, 8, ""},       {top + 1, 8, ""}, {top + 2, 8, ""}, {top, 10, ""},
                         {0, 23, ""},    {top + 5, 4, "Q"},  {top + 5, 7, "D"}, {top, 7, "C"},  {top, 7, "T"}};
            for (const Row& r : group) {
                if (made == perEpisode)
                    break;
                ds->AppendRecord({id, e, r.parent, r.type, QString::fromLatin1(r.orden), start.addSecs(id * 60),
                                  QStringLiteral("Evento %1").arg(id), QStringLiteral("Evento"),
                                  QStringLiteral("DR LUIS PEREZ"), r.type == 10 ? QStringLiteral("MEDICINA INTERNA") : QString(),
                                  QString()});
                ++id;
                ++made;
            }
            parent = top;
        }
        (void)parent;
    }
    ds->SetIndexFieldNames(QStringLiteral("AtencionId;NovedadIn;FechaAtn"));
    return ds;
}

void BM_EpisodeTreeBuild(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int episodes = 10;
    auto historia = events(count, episodes);
    TClientDataSet atencion(QStringLiteral("tbAtencion"));
    atencion.FieldDefs().Add(QStringLiteral("AtencionId"), ftInteger);
    atencion.FieldDefs().Add(QStringLiteral("NombreTSer"), ftString, 60);
    atencion.CreateDataSet();
    for (int e = 1; e <= episodes; ++e)
        atencion.AppendRecord({e, QStringLiteral("URGENCIAS")});
    TreeList tree(nullptr, QStringLiteral("tvHistoria"));
    for (int c = 0; c < 5; ++c)
        tree.addColumn(QString(), 100, c < 2);
    tree.resize(300, 600);
    for (auto _ : state) {
        EpisodeTree builder(tree, *historia);
        builder.CargarArbolHistoria(atencion, QStringLiteral("U"));
        benchmark::DoNotOptimize(builder.FNovedadIni);
        state.PauseTiming();
        if (tree.allNodes().size() < size_t(count))
            state.SkipWithError("events lost");
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_EpisodeTreeBuild)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
