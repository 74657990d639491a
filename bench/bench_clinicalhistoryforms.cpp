// The prenatal control opened as a follow-up through the real module and the wire
// against the stand-in on loopback: the fifteen pages with their controls built, the
// pregnancy's history and last values pre-filled, and 400 laboratory rows loaded with
// their references and list editors, the last control's results merged onto them.
// The programme's prenatal chart of a pregnancy of 15 controls over the four band
// tables, built with the control's own measures and captured as the print draws it.
#include "bench/support/ModuleBenchSession.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray table(const char* name, std::initializer_list<QByteArray> columns, const QByteArray& rows)
{
    QByteArray out = QByteArray("\"") + name + "\":{\"table\":[";
    bool first = true;
    for (const QByteArray& c : columns) {
        out += first ? c : "," + c;
        first = false;
    }
    return out + "],\"data\":[" + rows + "]}";
}

// 80 exams of five variables each; every fifth variable a list.
QByteArray laboratorio(int rows)
{
    QByteArray data;
    for (int i = 0; i < rows; ++i) {
        const QByteArray producto = QByteArray::number(300 + i / 5);
        const QByteArray variable = QByteArray::number(1 + i % 5);
        const bool list = i % 5 == 4;
        data += (i ? ",[" : "[") + producto + "," + variable + "," + QByteArray::number(i % 5) + ",\"9022" + producto
                + "\",\"EXAMEN " + producto + "\",\"VARIABLE " + variable + "\",\"\",null,\"mg/dL\",\"\",70,100,\""
                + (list ? "L\",\"POSITIVO\\nNEGATIVO\"]" : "N\",\"\"]");
    }
    return table("Laboratorio",
                 {column("ProductoId", 3, 0), column("VariableId", 3, 0), column("OrdenId", 3, 0), column("CodigoProd", 1, 20),
                  column("NombreProd", 1, 120), column("Titulo", 1, 120), column("Resultado", 16, 0), column("FechaLab", 11, 0),
                  column("Unidad", 1, 20), column("Referencia", 1, 120), column("LimiteInf", 7, 0), column("LimiteSup", 7, 0),
                  column("TipoDato", 1, 1), column("Valores", 16, 0)},
                 data);
}

QByteArray params(int rows)
{
    return "{" + table("Ingreso",
                       {column("IngresoId", 3, 0), column("HistoriaId", 3, 0), column("NombreBen", 1, 120),
                        column("SexoMF", 1, 1), column("FechaNac", 11, 0), column("FechaEnt", 11, 0), column("Estado", 1, 2),
                        column("ProgPyPId", 3, 0)},
                       "[1540,31,\"MARIA CAMILA TORRES RUIZ\",\"F\",840000000,1709625600,\"AC\",4]")
           + "," + table("Novedad", {column("NovedadId", 3, 0), column("ResponsId", 3, 0)}, "")
           + "," + table("Empresa", {column("EmpresaId", 3, 0), column("TiempoEvl", 7, 0)}, "[1,0]")
           + "," + table("Zonas", {column("Codigo", 1, 8), column("Nombre", 1, 120)}, "[\"Z1\",\"CABEZA\"],[\"Z2\",\"ABDOMEN\"]")
           + "," + table("Habitos", {column("Codigo", 1, 8), column("Nombre", 1, 120)}, "[\"H1\",\"TABAQUISMO\"]")
           + "," + laboratorio(rows) + ","
           + table("FechaSys", {column("FechaSys", 11, 0)}, "[1709629200]") + "}";
}

QByteArray programa(int rows)
{
    QByteArray lab;
    for (int i = 0; i < rows; i += 2)
        lab += (i ? ",[" : "[") + QByteArray::number(300 + i / 5) + "," + QByteArray::number(1 + i % 5) + ",\"12.5\"]";
    QByteArray controles;
    for (int c = 1; c <= 6; ++c)
        controles += (c > 1 ? ",[" : "[") + QByteArray::number(c) + ",60.5,158,24.2]";
    return "{" + table("HistoriaData", {column("NombreVar", 1, 60), column("ValorStr", 16, 0), column("ValorNum", 6, 0)},
                       "[\"fechaprimeravezpren\",\"12/12/2023\",0],[\"fum\",\"01/11/2023\",0],[\"gestaciones\",\"2\",2]")
           + "," + table("Laboratorio", {column("ProductoId", 3, 0), column("VariableId", 3, 0), column("Resultado", 16, 0)}, lab)
           + "," + table("Control", {column("controlnro", 3, 0), column("peso", 6, 0), column("talla", 6, 0), column("imc", 6, 0)},
                         controles)
           + "," + table("AntecedenteAnt", {column("Intervenciones", 16, 0)}, "[\"CONTROL MENSUAL\"]") + "}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"ClinicalHistoryForms.bpl"}, R"({"result":"RUN=S,MED=S,DSG=S"})");
    return s;
}

void BM_Pre3FollowUpOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsFormPyPrenatal"), params(rows));
    s.server.on(QStringLiteral("THospital.getProgramaPyPIngreso3"), programa(rows));
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=1540"), QStringLiteral("NovedadId=0"), QStringLiteral("Operacion=0"),
                         QStringLiteral("TipoConsId=2")};
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmClinicalHistoryFormsPre3"), lines);
        state.PauseTiming();
        if (!form || !form->findChild<QWidget*>(QStringLiteral("NivelHemo")))
            state.SkipWithError("the pages were not built");
        form.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Pre3FollowUpOpen)->Arg(400)->Unit(benchmark::kMillisecond);

// A pregnancy's controls every two weeks from week 10, and the four charts' reference rows
// for weeks 10 to 42.
QByteArray graficas(int controles)
{
    QByteArray filas;
    for (int c = 0; c < controles; ++c) {
        const QByteArray w = QByteArray::number(10 + 2 * c);
        filas += (c ? ",[" : "[") + QByteArray::number(1700000000 + c * 1209600) + "," + w + ",6" + QByteArray::number(c % 10)
                 + ",158,1" + QByteArray::number(c % 10 + 5) + ",2" + QByteArray::number(c % 6) + "," + w + ",11" + QByteArray::number(c % 10)
                 + ",7" + QByteArray::number(c % 10) + "]";
    }
    QByteArray refs;
    bool first = true;
    for (const char* code : {"ICP", "AU", "PAD", "IMCGE"})
        for (int w = 10; w <= 42; ++w) {
            const QByteArray n = QByteArray::number(w);
            refs += (first ? "[\"" : ",[\"") + QByteArray(code) + "\"," + n + ",1" + n + ",2" + n + ",3" + n + ",4" + n + "]";
            first = false;
        }
    return "{" + table("FechaSys", {column("FechaSys", 11, 0)}, "[1709629200]") + ","
           + table("Historia", {column("HistoriaId", 3, 0), column("Nombre1", 1, 30), column("Nombre2", 1, 30)},
                   "[31,\"MARIA\",\"CAMILA\"]")
           + ","
           + table("result",
                   {column("FechaReg", 11, 0), column("semanagestacion", 6, 0), column("peso", 6, 0), column("Talla", 6, 0),
                    column("pesotalla", 6, 0), column("IMC", 6, 0), column("alturauterina", 6, 0), column("PresionArtS", 6, 0),
                    column("presionartd", 6, 0)},
                   filas)
           + ","
           + table("Params",
                   {column("GraficaId", 1, 5), column("ParamId", 6, 0), column("ValorPrm1", 6, 0), column("ValorPrm2", 6, 0),
                    column("ValorPrm3", 6, 0), column("ValorPrm4", 6, 0)},
                   refs)
           + "}";
}

void BM_P3GrChart(benchmark::State& state)
{
    const int grafica = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsGraphPreNxHistoria"), graficas(15));
    TClientDataSet datos(QStringLiteral("tbDatoGrf"));
    for (const char* f : {"Peso", "Talla", "IMC", "ParamId", "PesoTalla", "PresionArtS", "PresionArtD", "AlturaUterina"})
        datos.FieldDefs().Add(QString::fromLatin1(f), ftFloat);
    datos.CreateDataSet();
    datos.Append();
    datos.FieldByName(QStringLiteral("ParamId"))->SetAsFloat(40);
    datos.FieldByName(QStringLiteral("PesoTalla"))->SetAsFloat(120);
    datos.Post();
    const char* const charts[] = {"chIMCGE", "chTallaEdad", "chPesoEdad", "chPesoTalla"};
    for (auto _ : state) {
        StringList lines{QStringLiteral("HistoriaId=31"), QStringLiteral("progpypId=4"), QStringLiteral("FTipoConsId=2")};
        lines.addObject(QStringLiteral("Datos"), &datos);
        lines.add(QStringLiteral("GraficaId=") + QString::number(grafica));
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmClinicalHistoryFormsP3Gr"), lines);
        auto* chart = form ? form->findChild<ChartWidget*>(QString::fromLatin1(charts[grafica])) : nullptr;
        if (!chart) {
            state.SkipWithError("the chart was not built");
            break;
        }
        const QImage picture = chart->renderImage(QSize(555, 443));
        benchmark::DoNotOptimize(picture.constBits());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["controls"] = 15;
}
BENCHMARK(BM_P3GrChart)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
