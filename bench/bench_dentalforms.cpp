// Two forms built from what the server sends, through the real modules and the wire
// against the stand-in on loopback:
//  - the dental consultation opened on a full chart: the 52 teeth charted with caries,
//    restorations, a fracture, a crown and plaque, every picture of both charts drawn and
//    the COP counts made; and one click of the caries tool on a molar of that chart (the
//    row updated, the tooth redrawn, its plan lines rebuilt, both indices recomputed);
//  - the delivery form defined on the server with 600 fields of the eight kinds over six
//    pages: the definition read, the pages and controls built.
#include "bench/support/ModuleBenchSession.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

const QByteArray kIngreso = "\"Ingreso\":{\"table\":[" + column("IngresoId", 3, 0) + "," + column("HistoriaId", 3, 0) + ","
                            + column("NombreBen", 1, 120) + "," + column("SexoMF", 1, 1) + "," + column("FechaNac", 11, 0)
                            + "," + column("FechaEnt", 11, 0) + "," + column("Estado", 1, 2)
                            + "],\"data\":[[1520,12,\"LUISA FERNANDA ROJAS DIAZ\",\"F\",641779200,1709251200,\"AC\"]]},"
                            + "\"Novedad\":{\"table\":[" + column("NovedadId", 3, 0) + "," + column("ResponsId", 3, 0) + ","
                            + column("FechaAtn", 11, 0) + "],\"data\":[]},"
                            + "\"Empresa\":{\"table\":[" + column("EmpresaId", 3, 0) + "," + column("TiempoEvl", 7, 0) + ","
                            + column("Amalgama", 1, 1) + "],\"data\":[[1,0,\"N\"]]},"
                            + "\"FechaSys\":{\"table\":[" + column("FechaSys", 11, 0) + "],\"data\":[[1709284500]]}";

// Every tooth charted, the conditions in turn.
QByteArray odontologia()
{
    static const int kTeeth[] = {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32,
                                 33, 34, 35, 36, 37, 38, 41, 42, 43, 44, 45, 46, 47, 48, 51, 52, 53, 54,
                                 55, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 81, 82, 83, 84, 85};
    QByteArray out = "{" + kIngreso + ",\"Odontograma\":{\"table\":[" + column("DienteId", 3, 0);
    for (const char* f : {"Caries", "Amalgama", "Resina", "Fisura", "CoronaBuena", "Retraccion", "Placa"})
        out += "," + column(f, 3, 0);
    out += "],\"data\":[";
    int i = 0;
    for (int t : kTeeth) {
        out += i ? ",[" : "[";
        out += QByteArray::number(t) + "," + QByteArray::number(1 + i % 5) + "," + QByteArray::number(16 >> (i % 3)) + ","
               + QByteArray::number(i % 2 ? 8 : 0) + "," + QByteArray::number(i % 4 == 0 ? 2 : 0) + ","
               + QByteArray::number(i % 7 == 0 ? 1 : 0) + "," + QByteArray::number(i % 6 == 0 ? 34 : 0) + ","
               + QByteArray::number(t < 50 ? 30 : 0) + "]";
        ++i;
    }
    out += "]},\"CausaExt\":{\"table\":[" + column("CausaCod", 1, 2) + "," + column("CausaNombre", 1, 60)
           + "],\"data\":[[\"15\",\"OTRA\"]]},\"Finalidad\":{\"table\":[" + column("Codigo", 1, 2) + ","
           + column("ValorCar", 1, 60) + "],\"data\":[[\"10\",\"NO APLICA\"]]}}";
    return out;
}

// Six pages of 100 fields each, the eight kinds in turn.
QByteArray definicion(int fields)
{
    QByteArray out = "{\"categoria\":{\"table\":[" + column("PaginaId", 1, 10) + "," + column("NombrePag", 1, 60)
                     + "],\"data\":[";
    for (int p = 0; p < 6; ++p)
        out += (p ? ",[\"P" : "[\"P") + QByteArray::number(p) + "\",\"Página " + QByteArray::number(p) + "\"]";
    out += "]},\"result\":{\"table\":[" + column("PaginaId", 1, 10) + "," + column("TipoDato", 3, 0) + ","
           + column("NombreFld", 1, 60) + "," + column("Fila", 3, 0) + "," + column("Columna", 3, 0) + ","
           + column("Ancho", 3, 0) + "," + column("Alto", 3, 0) + "," + column("Titulo", 1, 120) + ","
           + column("Valores", 16, 0) + "," + column("Fuente", 16, 0) + "," + column("Requerido", 1, 1) + ","
           + column("EtiquetaId", 3, 0) + "],\"data\":[";
    for (int f = 0; f < fields; ++f) {
        const int kind = 1 + f % 8;
        const QByteArray id = QByteArray::number(f);
        out += f ? ",[\"P" : "[\"P";
        out += QByteArray::number(f % 6) + "\"," + QByteArray::number(kind) + ",\"Campo" + id + "\","
               + QByteArray::number((f / 6) * 26) + "," + QByteArray::number((f % 2) * 300) + ",220,"
               + (kind == 3 ? "48" : "21") + ",\"Título " + id + "\","
               + (kind == 3 ? "\"SI=S\\r\\nNO=N\"" : kind == 8 ? "\"UNO.DOS.TRES.\"" : kind == 6 ? "\"Marcar\"" : "\"\"")
               + "," + (kind == 1 ? "\"Verdana\\r\\n9\\r\\n128\\r\\n0\\r\\nfsBold\"" : "\"\"") + ",\"N\",1]";
    }
    out += "]}}";
    return out;
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"ClinicalRecordForms.bpl", "DentalForms.bpl"},
                                R"({"result":"RUN=S,MED=S,DSG=S"})");
    return s;
}

void BM_OdonFullChart(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsFormOdontologia"), odontologia());
    s.server.on(QStringLiteral("THospital.getProgramaPyPIngreso"),
                QByteArray("{\"result\":{\"table\":[[\"Finalidad\",1,2]],\"data\":[[\"10\"]]}}"));
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadId=0"), QStringLiteral("Operacion=0")};
        std::unique_ptr<TfrmBase> odon = s.create(QStringLiteral("TfrmDentalFormsOdon"), lines);
        state.PauseTiming();
        if (!odon || !odon->findChild<QLabel*>(QStringLiteral("imDiente85")))
            state.SkipWithError("the chart was not drawn");
        odon.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OdonFullChart)->Unit(benchmark::kMillisecond);

void BM_OdonToothClick(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsFormOdontologia"), odontologia());
    s.server.on(QStringLiteral("THospital.getProgramaPyPIngreso"),
                QByteArray("{\"result\":{\"table\":[[\"Finalidad\",1,2]],\"data\":[[\"10\"]]}}"));
    s.server.on(QStringLiteral("THospital.getProductoXCodigo"),
                "{\"result\":{\"table\":[" + column("ProductoId", 3, 0) + "," + column("CodigoProd", 1, 20) + ","
                    + column("NombreProd", 1, 200) + "],\"data\":[[700,\"232102\",\"OBTURACION EN RESINA\"]]}}");
    StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadId=0"), QStringLiteral("Operacion=0")};
    std::unique_ptr<TfrmBase> odon = s.create(QStringLiteral("TfrmDentalFormsOdon"), lines);
    auto* caries = odon ? odon->findChild<QToolButton*>(QStringLiteral("btCaries")) : nullptr;
    auto* tooth = odon ? odon->findChild<QLabel*>(QStringLiteral("imDiente16")) : nullptr;
    if (!caries || !tooth) {
        state.SkipWithError("the chart was not built");
        return;
    }
    caries->click();
    // The centre of the tooth, through the picture's 4-pixel margin: caries on and off in turn.
    const QPointF centre(4 + 16, 4 + 28);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, centre, tooth->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tooth, &press);
    }
    static std::string shown;   // the error text must outlive the run
    if (!s.messages.texts().isEmpty()) {
        shown = s.messages.texts().join('\n').toStdString();
        state.SkipWithError(shown.c_str());
    }
}
BENCHMARK(BM_OdonToothClick)->Unit(benchmark::kMicrosecond);

void BM_TblEOpen(benchmark::State& state)
{
    const int fields = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsFormConsultaParametroH"), definicion(fields));
    s.server.on(QStringLiteral("THospital.getParamsFormConsulta"), "{" + kIngreso + "}");
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadId=0"), QStringLiteral("Operacion=0")};
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmClinicalRecordFormsTblE"), lines);
        state.PauseTiming();
        if (!form || !form->findChild<QWidget*>(QStringLiteral("Campo") + QString::number(fields - 1)))
            state.SkipWithError("the fields were not built");
        form.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(fields);
}
BENCHMARK(BM_TblEOpen)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
