// Two clinical record forms as the user meets them, through the real module and the wire
// against the stand-in on loopback:
//  - a laboratory result opened from the worklist: getParamsNovedadLab of a test with 400
//    variables read, each row's reference and list editor prepared, and the grid painted;
//  - the image dialog over an A4 page scanned at 300 dpi (2480 x 3508): opened with the
//    page (the picture shown and its size at the stored quality), and one settled move of
//    the quality slider (the page encoded again and its size shown).
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/widgets/GridView.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// The admission, no event yet, `rows` variables of one test (numbers with limits, lists,
// texts and memos in turn), no attachments, the company and the server's time.
QByteArray labParams(int rows)
{
    QByteArray out = "{\"Ingreso\":{\"table\":[" + column("IngresoId", 3, 0) + "," + column("NombreBen", 1, 120) + ","
                     + column("SexoMF", 1, 1) + "," + column("FechaNac", 11, 0) + "," + column("Estado", 1, 2)
                     + "],\"data\":[[1520,\"LUISA FERNANDA ROJAS DIAZ\",\"F\",641779200,\"AC\"]]},";
    out += "\"Novedad\":{\"table\":[" + column("NovedadId", 3, 0) + "," + column("ResponsId", 3, 0) + ","
           + column("FechaAtn", 11, 0) + "],\"data\":[]},";
    out += "\"Detalle\":{\"table\":[" + column("ProductoId", 3, 0) + "," + column("VariableId", 3, 0) + ","
           + column("ProcedimId", 3, 0) + "," + column("OrdenId", 3, 0) + "," + column("Titulo", 1, 60) + ","
           + column("TipoDato", 1, 1) + "," + column("Valores", 16, 0) + "," + column("Unidad", 1, 20) + ","
           + column("LimiteInf", 7, 0) + "," + column("LimiteSup", 7, 0) + "," + column("Referencia", 1, 120) + ","
           + column("Resultado", 16, 0) + "],\"data\":[";
    static const char* const kTipos[] = {"N", "L", "C", "M"};
    for (int r = 0; r < rows; ++r) {
        const char* tipo = kTipos[r % 4];
        const QByteArray id = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += "900," + id + ",31," + id + ",\"VARIABLE " + id + "\",\"" + tipo + "\","
               + (r % 4 == 1 ? "\"POSITIVO\\r\\nNEGATIVO\\r\\nINDETERMINADO\"" : "null") + ",\"mg/dL\","
               + (r % 4 == 0 ? QByteArray::number(r % 50) + ".5," + QByteArray::number(r % 50 + 40) : QByteArray("0,0"))
               + "," + (r % 8 == 2 ? "\"SEGUN EDAD Y SEXO\"" : "null") + ",null]";
    }
    out += "]},\"Adjuntos\":{\"table\":[" + column("ArchivoId", 3, 0) + "," + column("ItemId", 3, 0) + ","
           + column("NombreArc", 1, 120) + "," + column("Tamano", 3, 0) + "],\"data\":[]},";
    out += "\"Empresa\":{\"table\":[" + column("EmpresaId", 3, 0) + "," + column("NombreEmp", 1, 60) + ","
           + column("TiempoEvl", 7, 0) + "],\"data\":[[1,\"CLINICA SAN RAFAEL\",0]]},";
    out += "\"FechaSys\":{\"table\":[" + column("FechaSys", 11, 0) + "],\"data\":[[1709284500]]}}";
    return out;
}

// A page of typed text at 300 dpi: white, lines of dark strokes, a grey letterhead.
QImage a4Page()
{
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.fillRect(150, 150, 2180, 260, QColor(225, 225, 225));
    p.setPen(QPen(QColor(40, 40, 40), 3));
    for (int y = 520; y < 3350; y += 58)
        for (int x = 180; x < 2300; x += 34 + (x * 7 + y) % 23)
            p.drawLine(x, y, x + 18 + (x + y) % 11, y - 22 + (x * 3) % 7);
    return page;
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"ClinicalRecordForms.bpl"},
                                R"({"result":"RUN=S,MOD=S,MED=S,MES=S"})");
    return s;
}

void BM_LabOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getParamsNovedadLab"), labParams(rows));
    for (auto _ : state) {
        StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadId=0"), QStringLiteral("Operacion=0"),
                         QStringLiteral("FormId=5"),       QStringLiteral("NovedadIn=44"), QStringLiteral("ItemId=2"),
                         QStringLiteral("ProductoId=900")};
        std::unique_ptr<TfrmBase> lab = s.create(QStringLiteral("TfrmClinicalRecordFormsLab"), lines);
        auto* grid = lab->findChild<GridView*>(QStringLiteral("tvDetalle"));
        if (grid)
            benchmark::DoNotOptimize(grid->grab());
        state.PauseTiming();
        if (!grid || grid->recordCount() != rows)
            state.SkipWithError("the variables did not load");
        lab.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_LabOpen)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

std::unique_ptr<TfrmBase> openScrn(ModuleBenchSession& s, const QImage& page)
{
    StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadId=0"), QStringLiteral("ArchivoId=0")};
    ImageHolder holder(page);
    lines.addObject(QStringLiteral("Imagen"), &holder);
    return s.create(QStringLiteral("TfrmClinicalRecordFormsScrn"), lines);
}

void BM_ScrnOpenA4(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    const QImage page = a4Page();
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> scrn = openScrn(s, page);
        state.PauseTiming();
        auto* size = scrn->findChild<QLabel*>(QStringLiteral("lbTamano"));
        if (!size || !size->text().endsWith(QStringLiteral("2480 x 3508")))
            state.SkipWithError("the page was not shown");
        scrn.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScrnOpenA4)->Unit(benchmark::kMillisecond);

void BM_ScrnQualityA4(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    std::unique_ptr<TfrmBase> scrn = openScrn(s, a4Page());
    auto* slider = scrn->findChild<QSlider*>(QStringLiteral("tbCalidad"));
    auto* size = scrn->findChild<QLabel*>(QStringLiteral("lbTamano"));
    if (!slider || !size) {
        state.SkipWithError("no quality slider");
        return;
    }
    int quality = 40;
    for (auto _ : state) {
        quality = quality == 40 ? 80 : 40;
        slider->setValue(quality);   // settled: not tracking, so this is the user's release
        benchmark::DoNotOptimize(size->text());
    }
}
BENCHMARK(BM_ScrnQualityA4)->Unit(benchmark::kMillisecond);

} // namespace
