// The script engine's memory cap against a runaway script: a loop concatenating a
// megabyte at a time toward 1.5 GB, stopped at the 256 MB cap. The figure is the time
// from the start to the memory error (most of it building texts below the cap).
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptError.h"

#include <benchmark/benchmark.h>

namespace {

using script::ScriptEngine;
using script::ScriptStopped;

void runToTheCap(benchmark::State& state, const char* program)
{
    for (auto _ : state) {
        ScriptEngine engine;
        engine.setText(QString::fromUtf8(program));
        if (!engine.compile()) {
            state.SkipWithError("no compila");
            return;
        }
        bool stopped = false;
        try {
            engine.execute();
        } catch (const ScriptStopped&) {
            stopped = true;
        }
        if (!stopped) {
            state.SkipWithError("no se detuvo");
            return;
        }
    }
}

void BM_ConcatenationTowardOneAndAHalfGigabytes(benchmark::State& state)
{
    runToTheCap(state, "var s: String; i: Integer; begin for i := 1 to 1500 do s := s + StringOfChar('x', 524288) end.");
}
BENCHMARK(BM_ConcatenationTowardOneAndAHalfGigabytes)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same growth by doubling: few steps, each large.
void BM_DoublingToTheCap(benchmark::State& state)
{
    runToTheCap(state, "var s: String; begin s := 'x'; while true do s := s + s end.");
}
BENCHMARK(BM_DoublingToTheCap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
