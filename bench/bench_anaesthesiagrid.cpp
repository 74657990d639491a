// The anaesthesia record's grid at its widest: a 24-hour window (289 five-minute slots)
// over a stored sheet with every slot filled (2,890 cells). One rebuild keeps what the
// grid holds in the stored rows, takes the slot columns down, makes them again and
// reloads the stored values into them, as leaving one of the window's boxes does.
#include "health/clinicalrecordforms/AnaesthesiaGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void fillStored(TClientDataSet& AStored, const QDateTime& AStart)
{
    AStored.FieldDefs().Add(QStringLiteral("Fecha"), ftDateTime);
    for (const anaesthesia::Variable& v : anaesthesia::variables())
        AStored.FieldDefs().Add(QString::fromLatin1(v.code).toUpper(), v.numeric ? ftFloat : ftString, v.numeric ? 0 : 5);
    AStored.CreateDataSet();
    for (int s = 0; s < 289; ++s) {
        AStored.Append();
        AStored.FieldByName(QStringLiteral("Fecha"))->SetAsDateTime(AStart.addSecs(300 * s));
        int f = 1;
        for (const anaesthesia::Variable& v : anaesthesia::variables()) {
            TField* field = AStored.Fields(f++);
            if (v.numeric)
                field->SetAsFloat(60 + s % 40);
            else
                field->SetAsString(QStringLiteral("X"));
        }
        AStored.Post();
    }
}

void BM_RebuildADayOfSlots(benchmark::State& state)
{
    const QDateTime start = naive::dateTime(2024, 3, 5, 8, 0);
    const anaesthesia::Window window{start, start.addSecs(24 * 3600)};
    QWidget page;
    TClientDataSet stored;
    fillStored(stored, start);
    anaesthesia::AnaesthesiaGrid grid(&page, stored);
    grid.rebuild(window);
    for (auto _ : state) {
        grid.rebuild(window);
        benchmark::DoNotOptimize(grid.captura()->RecordCount());
    }
    state.counters["slots"] = double(grid.captura()->FieldCount() - 2);
}
BENCHMARK(BM_RebuildADayOfSlots)->Unit(benchmark::kMillisecond);

} // namespace
