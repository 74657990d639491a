// The laboratory worksheet as the laboratory prints it, through the real module and the
// wire against the stand-in on loopback: getHojaTrabajoLab of 5,000 pending exams, each
// of its own procedure with 8 of the 40,000 result variables, loaded, ordered, and the
// report prepared with each exam's variables linked to its procedure as the report walks
// the rows (49 s per worksheet, Release, loaded machine: the link scans every variable for
// every exam).
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// `rows` exams over `procedures` procedures, `variables` variables spread over them.
QByteArray hojaTrabajo(int rows, int procedures, int variables)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("IngresoId", 3, 0) + "," + column("ProductoId", 3, 0) + ","
                     + column("SiglaProd", 1, 10) + "," + column("FechaEnt", 11, 0) + "," + column("NombreProd", 1, 60)
                     + "," + column("NombreBen", 1, 60) + "," + column("MuestraId", 1, 20) + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const int producto = 900 + r % procedures;
        out += r ? ",[" : "[";
        out += QByteArray::number(10000 + r) + "," + QByteArray::number(producto) + ",\"G"
               + QByteArray::number(producto % 7) + "\"," + QByteArray::number(1715300000 + r * 60) + ",\"EXAMEN "
               + QByteArray::number(producto) + "\",\"PACIENTE " + QByteArray::number(r) + "\",\""
               + QByteArray::number(1000 + r) + "\"]";
    }
    out += "]},\"Variables\":{\"table\":[" + column("ProductoId", 3, 0) + "," + column("VariableId", 3, 0) + ","
           + column("NombreVar", 1, 60) + "],\"data\":[";
    for (int v = 0; v < variables; ++v) {
        out += v ? ",[" : "[";
        out += QByteArray::number(900 + v % procedures) + "," + QByteArray::number(v + 1) + ",\"VARIABLE "
               + QByteArray::number(v + 1) + "\"]";
    }
    out += "]},\"Empresa\":{\"table\":[" + column("EmpresaId", 3, 0) + "," + column("NombreEmp", 1, 60)
           + "],\"data\":[[1,\"CLINICA NORTE\"]]}}";
    return out;
}

// The preview window is not opened: the report is prepared and left.
class PreparedOnly : public report::ReportUi {
public:
    bool print(report::Report&, const QString&, bool) override { return true; }
    void preview(report::Report& r) override { pages = r.preparedPages(); }
    void design(report::Report&) override {}
    void showData(report::Report&) override {}
    int pages = 0;
};

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"DiagnosticResults.bpl"}, R"({"result":"RUN=S,DSG=S"})");
    static const bool company = [] {
        // The printing reads the session's company.
        TClientDataSet* row = s.dm->tbSession;
        row->Close();
        row->FieldDefs().Clear();
        row->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        row->CreateDataSet();
        row->AppendRecord({1});
        // The worksheet's design, beside the session's program.
        const QString reportes = s.folder.path() + QStringLiteral("/Reportes/");
        QDir().mkpath(reportes);
        QFile::copy(QString::fromLocal8Bit(QUORLA_BENCH_MODULES) + QStringLiteral("/../Reportes/DIAGNOSTICRESULTSHTRA.qrep"),
                    reportes + QStringLiteral("DIAGNOSTICRESULTSHTRA.qrep"));
        return true;
    }();
    (void)company;
    return s;
}

void BM_WorksheetPrepared(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int variables = int(state.range(1));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospitalInf.getHojaTrabajoLab"), hojaTrabajo(rows, rows, variables));
    s.server.on(QStringLiteral("THospital.getDatosEmpresa"), QByteArray("{}"));
    PreparedOnly ui;
    report::ReportUi::setInstance(&ui);
    StringList none;
    std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmDiagnosticResultsHTra"), none);
    auto* preliminar = form->findChild<QAction*>(QStringLiteral("acPreliminar"));
    for (auto _ : state) {
        ui.pages = 0;
        preliminar->trigger();
        if (ui.pages == 0)
            state.SkipWithError(qPrintable(QStringLiteral("the worksheet was not prepared: ") + s.messages.texts().join('|')));
    }
    state.counters["pages"] = ui.pages;
    form.reset();
    report::ReportUi::setInstance(nullptr);
}
BENCHMARK(BM_WorksheetPrepared)->Args({5000, 40000})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
