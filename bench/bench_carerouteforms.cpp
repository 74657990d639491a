// One tick of a new adult care-route record's draft, as the 5-second timer runs it while
// the professional types: the record's name/value rows built from every data control of
// the form (long texts in its memos, the ecomap's and genogram's texts in their hidden
// holders) and written whole to Recursos/DataForm_<admission>_<form>.xml. The form is the
// real module's, opened through the wire against the stand-in on loopback.
#include "bench/support/ModuleBenchSession.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/DraftAutosave.h"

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

} // namespace
