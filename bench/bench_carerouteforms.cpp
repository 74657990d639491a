// One tick of a new adult care-route record's draft, as the 5-second timer runs it while
// the professional types: the record's name/value rows built from every data control of
// the form (long texts in its memos, the ecomap's and genogram's texts in their hidden
// holders) and written whole to Recursos/DataForm_<admission>_<form>.xml. The form is the
// real module's, opened through the wire against the stand-in on loopback.
// Also the growth chart of one record opened on 160 rows of reference curves: the call,
// the measurements at their chart age, the caller's point and the chart drawn; and the
// early-childhood record on the demo replies: its opening (pages, scale, VALE lists,
// vaccination plan, maps), one tick of its draft and one answer of its EAD-3 scale.
#include "bench/support/ModuleBenchSession.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/DraftAutosave.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray adultezParams()
{
    QByteArray out = "{\"Ingreso\":{\"table\":[" + column("IngresoId", 3, 0) + "," + column("NombreBen", 1, 120) + ","
                     + column("SexoMF", 1, 1) + "," + column("FechaNac", 11, 0) + "," + column("FechaEnt", 11, 0) + ","
                     + column("Estado", 1, 2) + "],\"data\":[[10,\"MARTA LUCIA ROJAS\",\"F\",631497600,1709251200,\"AC\"]]},";
    out += "\"Novedad\":{\"table\":[" + column("NovedadId", 3, 0) + "],\"data\":[]},";
    out += "\"Zonas\":{\"table\":[" + column("Codigo", 1, 8) + "," + column("Nombre", 1, 120) + "," + column("Indicador", 1, 2)
           + "],\"data\":[[\"01\",\"CABEZA\",\"SI\"],[\"02\",\"TORAX\",\"SI\"]]},";
    out += "\"Empresa\":{\"table\":[" + column("EmpresaId", 3, 0) + "," + column("TiempoEvl", 7, 0) + "],\"data\":[[1,0]]},";
    out += "\"FechaSys\":{\"table\":[" + column("FechaSys", 11, 0) + "],\"data\":[[1709284500]]}}";
    return out;
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"CareRouteForms.bpl"}, R"({"result":"RUN=S,MED=S,DSG=S"})");
    return s;
}

void BM_DraftTick(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsFormAdultez"), adultezParams());
    s.server.on(QStringLiteral("THospital.getProgramaPyPIngreso"), QByteArray("{}"));
    StringList lines{QStringLiteral("IngresoId=10")};
    std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmCareRouteFormsAdlt"), lines);
    auto* record = dynamic_cast<CareEventForm*>(form.get());
    if (!record || !record->FSaver) {
        state.SkipWithError("the record keeps no draft");
        return;
    }
    // Every memo with a paragraph, the maps with drawings of some size.
    const QString paragraph = QStringLiteral("PACIENTE REFIERE DOLOR LUMBAR DE TRES SEMANAS DE EVOLUCION. ").repeated(12);
    for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>())
        memo->setPlainText(paragraph);
    const QString drawing = QStringLiteral("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=").repeated(2).left(76);
    QStringList lines76;
    for (int i = 0; i < 400; ++i)
        lines76 << drawing;
    for (const char* name : {"ecomapa", "FamilioGrama"})
        if (auto* holder = form->findChild<QLabel*>(QString::fromLatin1(name)))
            holder->setText(lines76.join(QStringLiteral("\r\n")));
    for (auto _ : state)
        record->FSaver->tick();
    state.counters["bytes"] = double(QFile(record->FSaver->fileName()).size());
    form.reset();
}
BENCHMARK(BM_DraftTick)->Unit(benchmark::kMillisecond);

QByteArray graficaParams()
{
    QByteArray out = "{\"FechaSys\":{\"table\":[" + column("FechaSys", 11, 0) + "],\"data\":[[1709284500]]},";
    out += "\"Historia\":{\"table\":[" + column("HistoriaId", 3, 0) + "," + column("Nombre1", 1, 30) + ","
           + column("Nombre2", 1, 30) + "," + column("SexoMF", 1, 1) + "," + column("FechaNac", 11, 0)
           + "],\"data\":[[12,\"SARA\",\"LUCIA\",\"F\",1641772800]]},";
    out += "\"result\":{\"table\":[" + column("FechaReg", 11, 0) + "," + column("Peso", 6, 0) + "," + column("Talla", 6, 0)
           + "," + column("IMC", 6, 0) + "," + column("PerimetroCefalico", 6, 0) + "],\"data\":[";
    for (int i = 0; i < 24; ++i)
        out += QByteArray(i ? "," : "") + "[" + QByteArray::number(1641772800 + i * 2629800) + "," + QByteArray::number(3.2 + i * 0.4)
               + "," + QByteArray::number(50 + i * 1.5) + ",15.5,0]";
    out += "]},\"Params\":{\"table\":[" + column("GraficaId", 1, 5) + "," + column("ParamId", 6, 0);
    for (int v = 1; v <= 7; ++v)
        out += "," + column(("ValorPrm" + std::to_string(v)).c_str(), 6, 0);
    out += "],\"data\":[";
    // 160 curve rows: the three length tables over their months.
    for (int i = 0; i < 160; ++i) {
        const char* code = i < 25 ? "T02" : i < 61 ? "T25" : "T18";
        out += QByteArray(i ? "," : "") + "[\"" + code + "\"," + QByteArray::number(i);
        for (int v = 1; v <= 7; ++v)
            out += "," + QByteArray::number(45 + i * 0.8 + v * 2);
        out += "]";
    }
    return out + "]}}";
}

void BM_RecordGrowthChartOpen(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsGraphMen5"), graficaParams());
    TClientDataSet datos(QStringLiteral("tbDatos"));
    datos.FieldDefs().Add(QStringLiteral("FechaReg"), ftDateTime);
    for (const char* name : {"Peso", "Talla", "IMC", "Perimetrocefalico", "ParamId"})
        datos.FieldDefs().Add(QString::fromLatin1(name), ftFloat);
    datos.CreateDataSet();
    datos.AppendRecord({QDateTime(QDate(2024, 3, 1), QTime(0, 0)), 11.5, 84.0, 16.3, 47.0, 24.0});
    for (auto _ : state) {
        StringList lines{QStringLiteral("HistoriaId=12"), QStringLiteral("EdadMM=24"), QStringLiteral("GraficaId=1")};
        lines.addObject(QStringLiteral("Datos"), &datos);
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), lines);
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_RecordGrowthChartOpen)->Unit(benchmark::kMillisecond);

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(CAREROUTE_FIXTURES "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("{}");
}

std::unique_ptr<TfrmBase> openPrimeraInfancia(ModuleBenchSession& s)
{
    s.server.on(QStringLiteral("THospital.getParamsFormPrimeraInf"),
                fixture("THospital.getParamsFormPrimeraInf@IngresoId=1560@NovedadId=0.json"));
    s.server.on(QStringLiteral("THospital.getProgramaPyPIngreso"), fixture("THospital.getProgramaPyPIngreso@IngresoId=1560.json"));
    s.server.on(QStringLiteral("THospital.getBarriosXCiudad"), fixture("THospital.getBarriosXCiudad@CiudadId=76001.json"));
    StringList lines{QStringLiteral("IngresoId=1560"), QStringLiteral("TipoConsId=1")};
    return s.create(QStringLiteral("TfrmCareRouteFormsPInf"), lines);
}

void BM_PrimeraInfanciaOpen(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> form = openPrimeraInfancia(s);
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_PrimeraInfanciaOpen)->Unit(benchmark::kMillisecond);

void BM_PrimeraInfanciaDraftTick(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    std::unique_ptr<TfrmBase> form = openPrimeraInfancia(s);
    auto* record = dynamic_cast<CareEventForm*>(form.get());
    if (!record || !record->FSaver) {
        state.SkipWithError("the record keeps no draft");
        return;
    }
    const QString paragraph = QStringLiteral("NIÑO SANO, ASISTE A CONTROL DE CRECIMIENTO Y DESARROLLO. ").repeated(12);
    for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>())
        memo->setPlainText(paragraph);
    for (auto _ : state)
        record->FSaver->tick();
    state.counters["bytes"] = double(QFile(record->FSaver->fileName()).size());
}
BENCHMARK(BM_PrimeraInfanciaDraftTick)->Unit(benchmark::kMillisecond);

void BM_Ead3Answer(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    std::unique_ptr<TfrmBase> form = openPrimeraInfancia(s);
    auto* grid = form->findChild<GridView*>(QStringLiteral("tvEscala"));
    GridColumn* uno = grid ? grid->columnByName(QStringLiteral("tvEscalaValoracion1")) : nullptr;
    TClientDataSet* items = grid ? grid->DataSet() : nullptr;
    if (!uno || !items) {
        state.SkipWithError("no scale grid");
        return;
    }
    // The start row of the child's range, rated and unrated in turn.
    const int start = items->RecNo() - 1;
    for (auto _ : state)
        grid->toggleCheck(start, uno);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Ead3Answer)->Unit(benchmark::kMicrosecond);

} // namespace
