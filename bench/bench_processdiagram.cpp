// A process version's diagram as the designer opens and saves it: 300 blocks and 400
// connectors read from and written to the diagram file with the loop analysis of the
// save (well under 1 s each way); the loop analysis alone on 25 decisions in a row (the
// routes double at each one; well under 100 ms) and on a chain of 5,000 blocks (no deep
// calls).
#include "platform/widgets/diagram/DiagramModel.h"
#include "process/processdefinitions/ProcessLoopAnalysis.h"

#include <benchmark/benchmark.h>

namespace {

diagram::Diagram process(int blocks, int connectors)
{
    diagram::Diagram d;
    for (int i = 1; i <= blocks; ++i) {
        diagram::Shape s{.Id = i, .Kind = diagram::ShapeKind::RoundedRectangle,
                         .Rect = QRectF((i % 20) * 120, (i / 20) * 90, 100, 60), .Text = QStringLiteral("Actividad %1").arg(i)};
        s.Look = {.Tag = i == 1 ? 3 : 1, .Gradient = true, .GradientEnd = QColor(0x99, 0xff, 0xff), .GradientDirection = 4,
                  .Shadow = true, .ShadowDx = 5, .ShadowDy = 5, .ShadowTransparency = 70};
        d.Shapes.push_back(s);
    }
    for (int c = 1; c <= connectors; ++c) {
        const int from = (c - 1) % (blocks - 1) + 1;
        // Mostly forward, every fourth one back a few steps.
        const int to = c % 4 == 0 ? std::max(1, from - 3) : from + 1;
        diagram::Connector k{.Id = c, .From = from, .To = to, .EndArrow = diagram::ArrowKind::Filled};
        k.Points = {QPointF(from * 3.0, to * 2.0)};
        k.Cells = {{QStringLiteral("L%1").arg(c), true}, {}};
        k.Tag = 2;
        d.Connectors.push_back(k);
    }
    return d;
}

processloops::Result analyse(const diagram::Diagram& d)
{
    std::vector<processloops::Block> bs;
    for (const diagram::Shape& s : d.Shapes)
        bs.push_back({s.Id, s.Look.Tag});
    std::vector<processloops::Link> ls;
    for (const diagram::Connector& c : d.Connectors)
        ls.push_back({c.Id, c.From, c.To, c.StartLink});
    return *processloops::analyze(bs, ls);
}

void BM_OpenProcessDiagram(benchmark::State& state)
{
    const QByteArray bytes = diagram::saveDiagram(process(300, 400));
    for (auto _ : state)
        benchmark::DoNotOptimize(diagram::loadDiagram(bytes));
}
BENCHMARK(BM_OpenProcessDiagram)->Unit(benchmark::kMillisecond);

void BM_SaveProcessDiagram(benchmark::State& state)
{
    const diagram::Diagram d = process(300, 400);
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyse(d));
        benchmark::DoNotOptimize(diagram::saveDiagram(d));
    }
}
BENCHMARK(BM_SaveProcessDiagram)->Unit(benchmark::kMillisecond);

void BM_LoopsOfDecisionChain(benchmark::State& state)
{
    std::vector<processloops::Block> bs{{1, 3}};
    std::vector<processloops::Link> ls;
    int id = 2, link = 1, from = 1;
    for (int i = 0; i < state.range(0); ++i) {
        const int d = id++, a = id++, b = id++, j = id++;
        bs.insert(bs.end(), {{d, 4}, {a, 1}, {b, 1}, {j, 6}});
        ls.insert(ls.end(), {{link++, from, d, 0}, {link++, d, a, 1}, {link++, d, b, 2}, {link++, a, j, 0}, {link++, b, j, 0}});
        from = j;
    }
    ls.push_back({link, from, 2, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(processloops::analyze(bs, ls));
}
BENCHMARK(BM_LoopsOfDecisionChain)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_LoopsOfLongChain(benchmark::State& state)
{
    std::vector<processloops::Block> bs;
    std::vector<processloops::Link> ls;
    for (int i = 1; i <= state.range(0); ++i) {
        bs.push_back({i, i == 1 ? 3 : 1});
        ls.push_back({i, i, i == state.range(0) ? 1 : i + 1});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(processloops::analyze(bs, ls));
}
BENCHMARK(BM_LoopsOfLongChain)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
