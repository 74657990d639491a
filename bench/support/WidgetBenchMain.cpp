// The entry point of every benchmark program that drives widgets: an off-screen
// application around Google Benchmark's own run. A program with a main of its own
// (or BENCHMARK_MAIN) does not get this one.
#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
