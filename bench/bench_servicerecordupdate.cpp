// The service-record review at its size: a consultation list of 100,000 services read
// from the reply with each patient's age at the invoice filled as the rows arrive, then
// one editor's save applied to 5,000 selected services (one index of the list's keys).
#include "framework/clientruntime/JSONTools.h"
#include "health/servicerecordupdate/ServiceRecordRows.h"
#include "health/servicerecordupdate/dmServiceRecordUpdateUnt.h"
#include "platform/data/ClientDataSet.h"

#include <benchmark/benchmark.h>

namespace {

// Unix seconds of 2024-02-01 and of 1950-01-01.
constexpr qint64 kFebrero = 1706745600;
constexpr qint64 k1950 = -631152000;

QByteArray consultas(int ARows)
{
    QByteArray out = "{\"table\":[[\"IngresoId\",3,0],[\"TipoDocId\",1,4],[\"Documento\",3,0],[\"ItemId\",3,0],"
                     "[\"FechaDoc\",11,0],[\"FechaNac\",11,0],[\"Finalidad\",1,2],[\"CausaExt\",1,2],"
                     "[\"DiagnostSal\",1,4],[\"NombreBen\",1,60],[\"Estado\",1,2]],\"data\":[";
    for (int i = 0; i < ARows; ++i) {
        out += (i ? ",[" : "[") + QByteArray::number(i) + ",\"FV\"," + QByteArray::number(1000 + i / 3) + "," +
               QByteArray::number(1 + i % 3) + "," + QByteArray::number(kFebrero + (i % 28) * 86400) + "," +
               QByteArray::number(k1950 + qint64(i % 25000) * 86400) + ",\"10\",\"13\",\"I10X\",\"PACIENTE " +
               QByteArray::number(i) + "\",\"AC\"]";
    }
    return out + "]}";
}

void BM_ConsultationListWithAges(benchmark::State& state)
{
    const QByteArray reply = consultas(int(state.range(0)));
    for (auto _ : state) {
        TdmServiceRecordUpdate dm;
        TJSONTools::JSONTextToDataset(reply, dm.tbDatos, dm.tbDatosFld, true);
        benchmark::DoNotOptimize(dm.tbDatos->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConsultationListWithAges)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SavedRecordOverSelectedServices(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int keys = int(state.range(1));
    TdmServiceRecordUpdate dm;
    TJSONTools::JSONTextToDataset(consultas(rows), dm.tbDatos, dm.tbDatosFld, true);
    TClientDataSet record;
    record.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    record.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    record.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    record.FieldDefs().Add(QStringLiteral("Finalidad"), ftString, 2);
    record.FieldDefs().Add(QStringLiteral("DiagnostSal"), ftString, 4);
    record.CreateDataSet();
    record.AppendRecord({QStringLiteral("FV"), 1000, 1, QStringLiteral("01"), QStringLiteral("E119")});
    TClientDataSet selected;
    selected.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    selected.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    selected.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    selected.CreateDataSet();
    // Spread over the whole list, as a filtered selection would be.
    const int step = rows / keys;
    for (int k = 0; k < keys; ++k) {
        const int i = k * step;
        selected.AppendRecord({QStringLiteral("FV"), 1000 + i / 3, 1 + i % 3});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ServiceRecordRows::applySaved(record, selected, *dm.tbDatos, QStringLiteral("TipoDocId;Documento;ItemId")));
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_SavedRecordOverSelectedServices)->Args({100000, 5000})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
