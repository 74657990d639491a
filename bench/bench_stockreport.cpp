// The existences report as a warehouse manager meets it, through the real module and the
// wire against the stand-in on loopback:
//  - one run of 20,000 existences rows: the parameter record sent, the rows read with the
//    six client columns of the template, each row valued and broken down into its
//    alternate units as it loads, the cost step and the sort order;
//  - the data view opened on those rows, grouped by product group with footer and group
//    footer sums;
//  - "Copiar a Excel" of 20,000 rows x 30 columns.
#include "bench/support/ModuleBenchSession.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// 30 columns a row, as the server sends the detail of the existences.
QByteArray existencias(int rows)
{
    const char* text[] = {"CodigoBod", "CodigoProd", "Referencia", "NombreProd", "DescripcionProd", "LoteNro",
                          "UnidadInv", "CodigoGrp", "NombreGrp", "CodigoCUM", "CodigoATC", "Invima", "CodigoLab",
                          "CodigoFam", "NombreFam", "UnidadAlt2", "UnidadAlt1", "NombreClas1", "NombreClas2", "NombreClas3"};
    const char* money[] = {"Cantidad", "CostoProm", "PrecioCpra", "Precio", "Precio1", "Precio2", "FactorAlt1", "FactorAlt2"};
    QByteArray cols;
    for (const char* c : text)
        cols += (cols.isEmpty() ? "" : ",") + column(c, 1, 60);
    cols += "," + column("Vencimiento", 11, 0);
    for (const char* c : money)
        cols += "," + column(c, 7, 0);
    QByteArray out = "{\"result\":{\"table\":[" + cols + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r);
        const QByteArray g = QByteArray::number(r % 40);
        out += (r ? ",[\"B0" : "[\"B0") + QByteArray::number(r % 3) + "\",\"P" + n + "\",\"R" + n + "\",\"PRODUCTO " + n
               + "\",\"DESCRIPCION " + n + "\",\"L" + QByteArray::number(r % 97) + "\",\"UND\",\"G" + g + "\",\"GRUPO " + g
               + "\",\"CUM" + n + "\",\"ATC\",\"INV" + n + "\",\"LAB\",\"F1\",\"FAMILIA\",\"CAJ\",\"BLI\",\"LINEA\",\"M\",\"MARCA\","
               + "1798761600," + QByteArray::number(r % 1000 - 10) + ",125.35,110,180,1700,15000,"
               + QByteArray::number(r % 4 == 0 ? 0 : 10) + "," + QByteArray::number(r % 3 == 0 ? 0 : 100) + "]";
    }
    return out + "]},\"Empresa\":{\"table\":[" + column("NombreEmp", 1, 120) + "],\"data\":[[\"CLINICA\"]]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"StockReport.bpl"}, R"({"result":"RUN=S,DSG=S,CST=S"})");
    static bool ready = false;
    if (!ready) {
        ready = true;
        s.server.on(QStringLiteral("TInventar.getParamsEmpresa"),
                    QByteArray("{\"result\":{\"table\":[") + column("CodClasif1", 1, 60) + "," + column("CodClasif2", 1, 60)
                        + "," + column("CodClasif3", 1, 60) + "],\"data\":[[\"LINEA\",\"TALLA\",\"MARCA\"]]}}");
        s.server.on(QStringLiteral("TInventar.getListasPreciosViventes"),
                    QByteArray("{\"result\":{\"table\":[") + column("PrecioId", 3, 0) + "," + column("NombreLst", 1, 60)
                        + "],\"data\":[[1,\"GENERAL\"]]}}");
        s.server.on(QStringLiteral("TInventar.getBodegasTipoDocs"),
                    QByteArray("{\"Bodegas\":{\"table\":[") + column("BodegaId", 3, 0) + "," + column("CodigoBod", 1, 10) + ","
                        + column("NombreBod", 1, 60) + "],\"data\":[[1,\"B00\",\"CENTRAL\"]]}}");
        s.server.on(QStringLiteral("TInventar.getInformeExistencias"), existencias(20000));
        // The print module asks the session's company.
        TClientDataSet* ses = s.dm->tbSession;
        if (!ses->FindField(QStringLiteral("EmpresaId"))) {
            ses->Close();
            ses->FieldDefs().Clear();
            ses->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
            ses->CreateDataSet();
            ses->AppendRecord({1});
        }
    }
    return s;
}

ReportLauncherForm* launcher(std::unique_ptr<TfrmBase>& AForm, benchmark::State& state)
{
    AForm = session().create(QStringLiteral("TfrmStockReportView"));
    auto* form = qobject_cast<ReportLauncherForm*>(AForm.get());
    if (!form) {
        state.SkipWithError("no existences form");
        return nullptr;
    }
    // Detailed by lot and valued at a sale price list: every column of the view shown.
    static_cast<CheckBox*>(form->control(QStringLiteral("cbDetalle")))->setChecked(true);
    static_cast<ImageComboBox*>(form->control(QStringLiteral("cbValor")))->setItemIndex(2);
    return form;
}

std::unique_ptr<TfrmBase> dataView(ReportLauncherForm& AForm)
{
    StringList lines;
    lines.addObject(QStringLiteral("Informe"), AForm.tbInforme());
    lines.addObject(QStringLiteral("Params"), AForm.tbParams());
    lines.addObject(QStringLiteral("Empresa"), AForm.dataset(QStringLiteral("tbEmpresaCl")));
    return session().create(QStringLiteral("TfrmStockReportData"), lines);
}

void BM_ExistencesRun(benchmark::State& state)
{
    std::unique_ptr<TfrmBase> owner;
    ReportLauncherForm* form = launcher(owner, state);
    if (!form)
        return;
    for (auto _ : state) {
        form->CargarDatosInforme();
        state.PauseTiming();
        if (form->tbInforme()->RecordCount() != 20000 || !form->tbInforme()->FindField(QStringLiteral("vcantidad1")))
            state.SkipWithError("the existences did not load");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_ExistencesRun)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExistencesDataViewGrouped(benchmark::State& state)
{
    std::unique_ptr<TfrmBase> owner;
    ReportLauncherForm* form = launcher(owner, state);
    if (!form)
        return;
    form->CargarDatosInforme();
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> view = dataView(*form);
        auto* grid = static_cast<ReportResultGridForm*>(view.get())->gvDatos();
        grid->columnByName(QStringLiteral("tvDatosGrupoId"))->setGroupIndex(0);
        benchmark::DoNotOptimize(grid->footerText(grid->columnByName(QStringLiteral("tvDatosCantidad"))));
        state.PauseTiming();
        if (grid->recordCount() != 20000)
            state.SkipWithError("the view does not show the rows");
        view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExistencesDataViewGrouped)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExistencesDataViewOpen(benchmark::State& state)
{
    std::unique_ptr<TfrmBase> owner;
    ReportLauncherForm* form = launcher(owner, state);
    if (!form)
        return;
    form->CargarDatosInforme();
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> view = dataView(*form);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExistencesDataViewOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExistencesExport(benchmark::State& state)
{
    static RecordingDesktopService desktop;
    static ScopedDesktopService scoped(desktop);
    std::unique_ptr<TfrmBase> owner;
    ReportLauncherForm* form = launcher(owner, state);
    if (!form)
        return;
    form->CargarDatosInforme();
    std::unique_ptr<TfrmBase> view = dataView(*form);
    auto* v = static_cast<ReportResultGridForm*>(view.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(v->acExcelExecute());
    state.counters["cells"] = double(v->gvDatos()->recordCount()) * double(v->gvDatos()->visibleColumns().size());
}
BENCHMARK(BM_ExistencesExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
