// The medication sheet of one nursing day drawn over an admission's orders: 300 order
// lines and 6,000 administrations (twenty per line over ten days), each dose finding its
// line and hour once. It should take well under 100 ms (Release).
#include "health/patientadmission/MedicationSheet.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<TClientDataSet> lineas(int count)
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbNovedad"));
    for (auto [name, type, size] : {std::tuple{"NovedadId", ftInteger, 0}, {"ItemId", ftInteger, 0},
                                    {"NombreProd", ftString, 120}, {"Estado", ftString, 2}})
        ds->FieldDefs().Add(QString::fromLatin1(name), type, size);
    for (int h = 0; h < 24; ++h)
        ds->FieldDefs().Add(QStringLiteral("DatoHor") + QString::number(h), ftString, 2);
    ds->FieldDefs().Add(QStringLiteral("Suspender"), ftString, 1);
    ds->FieldDefs().Add(QStringLiteral("Atencion"), ftString, 120);
    ds->CreateDataSet();
    for (int i = 0; i < count; ++i) {
        ds->Append();
        ds->FieldByName(QStringLiteral("NovedadId"))->SetAsInteger(40 + i / 10);
        ds->FieldByName(QStringLiteral("ItemId"))->SetAsInteger(i % 10 + 1);
        ds->FieldByName(QStringLiteral("NombreProd"))->SetAsString(QStringLiteral("MEDICAMENTO %1").arg(i));
        ds->FieldByName(QStringLiteral("Estado"))->SetAsString(i % 7 ? QStringLiteral("AC") : QStringLiteral("SU"));
        ds->Post();
    }
    ds->AddIndex(QStringLiteral("Novedad"), QStringLiteral("NovedadId;ItemId"));
    ds->SetIndexName(QStringLiteral("Novedad"));
    return ds;
}

std::unique_ptr<TClientDataSet> dosis(int lines, int perLine)
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbDetalle"));
    for (auto [name, type, size] : {std::tuple{"NovedadId", ftInteger, 0}, {"ItemId", ftInteger, 0},
                                    {"RegistroId", ftInteger, 0}, {"FechaAdm", ftDateTime, 0},
                                    {"CantidadAdm", ftCurrency, 0}, {"NombreUsr", ftString, 80}})
        ds->FieldDefs().Add(QString::fromLatin1(name), type, size);
    ds->CreateDataSet();
    const QDateTime start = naive::dateTime(2024, 3, 5, 7, 0);
    int id = 1;
    for (int i = 0; i < lines; ++i)
        for (int d = 0; d < perLine; ++d) {
            ds->AppendRecord({40 + i / 10, i % 10 + 1, id, start.addSecs(qint64(d) * 12 * 3600 + (i % 12) * 600),
                              d % 5 ? 1.0 : 0.0, QStringLiteral("ENF. RUIZ")});
            ++id;
        }
    ds->SetIndexFieldNames(QStringLiteral("NovedadId;ItemId;FechaAdm;NombreUsr"));
    return ds;
}

void BM_MedicationSheet(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto orders = lineas(count);
    auto doses = dosis(count, 20);
    const QString texto = QStringLiteral("Ordenado por: DR PEREZ EL 05/03/2024 10:30  EN URGENCIAS");
    for (auto _ : state) {
        MedicationSheet::fillSheet(*orders, *doses, QDate(2024, 3, 8), [&](int) { return texto; });
        benchmark::DoNotOptimize(orders->RecordCount());
    }
    state.counters["administrations"] = double(doses->RecordCount());
}
BENCHMARK(BM_MedicationSheet)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
