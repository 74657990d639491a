// The asset list report as the accountant of a large institution meets it, through the
// real module and the wire against the stand-in on loopback:
//  - one run of 50,000 assets of 26 fields: the parameter record sent, the rows read into
//    the report table and sorted by name, then the data view opened on them with its six
//    footer sums and the state style of a screen of rows (should stay under 500 ms,
//    Release; the stand-in's own work on the reply is inside the time);
//  - "Copiar a Excel" of that view, 50,000 rows x 26 columns (under 3 s).
#include "bench/support/ModuleBenchSession.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kActivos = 50000;

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// The asset list's 26 columns, as the server sends them.
QByteArray activos(int rows)
{
    const char* before[] = {"CodigoAct", "NombreAct", "CodigoGrp", "NombreGrp", "NitRespon", "NombreRes", "CodigoCar", "NombreCar"};
    const char* amounts[] = {"ValorCompra", "Mejoras", "DepAcum", "ValorAct", "DepAcumNif", "ValorActNif"};
    const char* after[] = {"Estado", "Marca", "Modelo", "Serial", "Ubicacion", "CuentaInvId", "CuentaDepId", "CuentaSldId"};
    QByteArray cols;
    for (const char* c : before)
        cols += (cols.isEmpty() ? "" : ",") + column(c, 1, 80);
    cols += "," + column("FechaCompra", 11, 0) + "," + column("FechaVenceGrt", 11, 0) + "," + column("VidaUtil", 3, 0) + ","
            + column("VidaUtilNif", 3, 0);
    for (const char* c : amounts)
        cols += "," + column(c, 7, 0);
    for (const char* c : after)
        cols += "," + column(c, 1, 60);
    QByteArray out = "{\"result\":{\"table\":[" + cols + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r);
        // Names out of code order, so the sort has work to do.
        const QByteArray nombre = QByteArray::number((r * 7919) % rows);
        const QByteArray g = QByteArray::number(r % 12);
        out += (r ? ",[\"AF-" : "[\"AF-") + n + "\",\"ACTIVO " + nombre + "\",\"G" + g + "\",\"GRUPO " + g
               + "\",\"52100" + QByteArray::number(r % 90) + "\",\"RESPONSABLE " + QByteArray::number(r % 90)
               + "\",\"D" + QByteArray::number(r % 30) + "\",\"DEPENDENCIA " + QByteArray::number(r % 30)
               + "\",1678838400,1773878400,60,48," + QByteArray::number(1000000 + r * 13) + ",25000.5,"
               + QByteArray::number(400000 + r) + "," + QByteArray::number(625000 + r * 12) + ".5,"
               + QByteArray::number(380000 + r) + "," + QByteArray::number(645000 + r * 12) + ".5,\""
               + (r % 9 == 0 ? "CE" : "AC") + "\",\"MARCA\",\"MODELO\",\"SN-" + n + "\",\"PISO " + QByteArray::number(r % 6)
               + "\",\"1528.05\",\"5160.25\",\"1528.99\"]";
    }
    return out + "]},\"Empresa\":{\"table\":[" + column("NombreEmp", 1, 120) + "],\"data\":[[\"CLINICA\"]]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"FixedAssetReport.bpl"}, R"({"result":"RUN=S,DSG=S"})");
    static bool ready = false;
    if (!ready) {
        ready = true;
        s.company(1);
        s.server.setRecording(false);
        s.server.on(QStringLiteral("TActivoFijo.getActivosFijosImpr"), activos(kActivos));
    }
    return s;
}

std::unique_ptr<TfrmBase> dataView(ReportLauncherForm& AForm)
{
    StringList lines;
    lines.addObject(QStringLiteral("Informe"), AForm.tbInforme());
    return session().create(QStringLiteral("TfrmFixedAssetReportData"), lines);
}

// What the first paint of the view asks: the six footer sums and the style of the rows
// of a screen.
void paintOnce(ReportResultGridForm& AView)
{
    GridView* grid = AView.gvDatos();
    for (const char* f : {"ValorCompra", "Mejoras", "DepAcum", "ValorAct", "DepAcumNif", "ValorActNif"})
        benchmark::DoNotOptimize(grid->footerText(AView.column(QLatin1String(f))));
    GridColumn* nombre = AView.column(QStringLiteral("NombreAct"));
    for (int r = 0, n = std::min(grid->recordCount(), 40); r < n; ++r)
        benchmark::DoNotOptimize(grid->OnGetContentStyle(GridRecord(grid, r), nombre));
}

void BM_AssetListRunAndView(benchmark::State& state)
{
    std::unique_ptr<TfrmBase> owner = session().create(QStringLiteral("TfrmFixedAssetReportView"));
    auto* form = qobject_cast<ReportLauncherForm*>(owner.get());
    if (!form) {
        state.SkipWithError("no asset list form");
        return;
    }
    for (auto _ : state) {
        form->CargarDatosInforme();
        std::unique_ptr<TfrmBase> view = dataView(*form);
        auto* v = static_cast<ReportResultGridForm*>(view.get());
        paintOnce(*v);
        state.PauseTiming();
        if (v->gvDatos()->recordCount() != kActivos || form->tbInforme()->IndexFieldNames() != QLatin1String("NombreAct"))
            state.SkipWithError("the rows did not load sorted");
        view.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kActivos);
}
BENCHMARK(BM_AssetListRunAndView)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AssetListExport(benchmark::State& state)
{
    static RecordingDesktopService desktop;
    static ScopedDesktopService scoped(desktop);
    std::unique_ptr<TfrmBase> owner = session().create(QStringLiteral("TfrmFixedAssetReportView"));
    auto* form = qobject_cast<ReportLauncherForm*>(owner.get());
    if (!form) {
        state.SkipWithError("no asset list form");
        return;
    }
    form->CargarDatosInforme();
    std::unique_ptr<TfrmBase> view = dataView(*form);
    auto* v = static_cast<ReportResultGridForm*>(view.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(v->acExcelExecute());
    state.counters["cells"] = double(v->gvDatos()->recordCount()) * double(v->gvDatos()->visibleColumns().size());
}
BENCHMARK(BM_AssetListExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
