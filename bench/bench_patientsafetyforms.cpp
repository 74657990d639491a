// The nursing scale records through the real module and the wire against the stand-in on
// loopback:
//  - each of the four records opened new (the opening call, the admission's values, the
//    pages built from the record's table);
//  - the fall-risk record opened to modify a saved evaluation of every answer (its rows
//    loaded into the four pages, the earlier version's codes put into today's boxes),
//    then every answer clicked once and the totals made.
#include "bench/support/ModuleBenchSession.h"

#include "platform/widgets/Editors.h"

#include <QCheckBox>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray salida(const char* novedad)
{
    return "{\"Ingreso\":{\"table\":[" + column("IngresoId", 3, 0) + "," + column("NombreBen", 1, 120) + ","
           + column("SexoMF", 1, 1) + "," + column("FechaNac", 11, 0) + "," + column("FechaEnt", 11, 0) + ","
           + column("Estado", 1, 2) + "],\"data\":[[1550,\"ROSA ELENA MARTINEZ\",\"F\",-736214400,1709251200,\"AC\"]]},"
           + "\"Novedad\":{\"table\":[" + column("NovedadId", 3, 0) + "," + column("IngresoId", 3, 0) + ","
           + column("FechaAtn", 11, 0) + "," + column("FechaMod", 11, 0) + "],\"data\":[" + novedad + "]},"
           + "\"Empresa\":{\"table\":[" + column("EmpresaId", 3, 0) + "," + column("TiempoEvl", 3, 0)
           + "],\"data\":[[1,1440]]},\"FechaSys\":{\"table\":[" + column("FechaSys", 11, 0) + "],\"data\":[[1709284500]]}}";
}

QByteArray rows(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("NombreVar", 1, 60) + "," + column("ValorStr", 16, 0) + ","
                     + column("ValorNum", 6, 0) + "],\"data\":[";
    bool first = true;
    for (const auto& [name, value] : values) {
        out += QByteArray(first ? "" : ",") + "[\"" + name + "\",\"" + value + "\",0]";
        first = false;
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"PatientSafetyForms.bpl"}, R"({"result":"RUN=S,MED=S,DSG=S"})");
    return s;
}

void BM_ScaleRecordNew(benchmark::State& state)
{
    static const char* const kClasses[] = {"TfrmPatientSafetyFormsBrad", "TfrmPatientSafetyFormsRies",
                                           "TfrmPatientSafetyFormsAldr", "TfrmPatientSafetyFormsEkar"};
    const QString cls = QString::fromLatin1(kClasses[state.range(0)]);
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsFormSalida"), salida(""));
    s.server.on(QStringLiteral("THospital.getIngresoData"), rows({{"diagnosticoppal", "S720"}}));
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=1550"), QStringLiteral("Operacion=0")};
        std::unique_ptr<TfrmBase> form = s.create(cls, lines);
        state.PauseTiming();
        if (!form || !form->findChild<QWidget*>(QStringLiteral("DatoGrid1")))
            state.SkipWithError("the record was not built");
        form.reset();
        state.ResumeTiming();
    }
    state.SetLabel(cls.mid(22).toStdString());
}
BENCHMARK(BM_ScaleRecordNew)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_FallRiskModifyAndScore(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsFormSalida"), salida("[701,1550,1709280600,null]"));
    s.server.on(QStringLiteral("THospital.getNovedadDataForm"),
                rows({{"caidasprevia", "1"},       {"medicamento0", "NO"},     {"medicamento1", "SI"},
                      {"medicamento5", "SI"},      {"deficitcaidas0", "NO"},   {"deficitcaidas2", "SI"},
                      {"estadomentalcaida", "1"},  {"deambulacaida", "N"},     {"edadadcaida", "1"},
                      {"lbtotal", "7"},            {"lbriesgo", "Riesgo Alto"}, {"observacionadulto", "Paciente con fractura"},
                      {"acompanante", "SI"},       {"sujecion", "NO"},         {"educacion", "SI"},
                      {"banioast", "SI"},          {"dispositivos", "CA"},     {"medicamentoad", "H"},
                      {"deficitcaidas", "E"},      {"datogrid1", "7 Riesgo Alto"}, {"datogrid2", " "}}));
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=1550"), QStringLiteral("NovedadId=701"), QStringLiteral("Operacion=1")};
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmPatientSafetyFormsRies"), lines);
        for (const char* g : {"CaidasPrevia", "Estadomentalcaida", "Deambulacaida", "Edadadcaida", "Acompanante",
                              "Sujecion", "banioAst", "Educacion", "Dispositivos"})
            form->findChild<RadioGroup*>(QString::fromLatin1(g))->button(0)->click();
        for (int i = 1; i <= 6; ++i)
            form->findChild<QCheckBox*>(QStringLiteral("Medicamento") + QString::number(i))->click();
        for (int i = 1; i <= 3; ++i)
            form->findChild<QCheckBox*>(QStringLiteral("Deficitcaidas") + QString::number(i))->click();
        state.PauseTiming();
        auto* total = form->findChild<QLabel*>(QStringLiteral("lbtotal"));
        if (!total || total->text().isEmpty())
            state.SkipWithError("the record was not scored");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FallRiskModifyAndScore)->Unit(benchmark::kMillisecond);

} // namespace
