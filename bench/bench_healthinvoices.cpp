// The health documents list and its download through the real module and the wire
// against the stand-in on loopback: getFacturasVentaHsp of 100,000 documents, each row
// taking its client fields (attachment mark, state text, fee shown, insurer's share) as
// it is loaded; a signing step whose reply of 1,000 rows is put over the list by key;
// and the download of 300 documents into one ZIP (one PDF alive at a time: the peak
// resident memory is reported to show it stays flat).
#include "bench/support/ModuleBenchSession.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QFile>
#include <QItemSelectionModel>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

// `rows` documents numbered from `first`, every one `step` apart; the first one closed
// and not signed yet.
QByteArray facturas(int rows, int first = 1, int step = 1, const char* signedAs = "")
{
    static const char* const responses[] = {"", "100", "150", "200", "7200002"};
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 25, 0) + ","
                     + column("TipoFactura", 1, 4) + "," + column("Alcance", 1, 2) + "," + column("Estado", 1, 2) + ","
                     + column("FechaDoc", 11, 0) + "," + column("NumeroNit", 1, 20) + "," + column("NombreBen", 1, 120) + ","
                     + column("CodigoFdo", 1, 20) + "," + column("NombreFdo", 1, 120) + "," + column("ValorTOT", 7, 0) + ","
                     + column("ValorEPS", 7, 0) + "," + column("ValorMOD", 7, 0) + "," + column("CuotaMod", 7, 0) + ","
                     + column("ValorUSR", 7, 0) + "," + column("AnexosId", 25, 0) + "," + column("Response", 1, 10) + ","
                     + column("Presentada", 1, 1) + "," + column("IngresoId", 3, 0) + "," + column("HistoriaId", 3, 0)
                     + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(first + qint64(r) * step);
        const char* response = *signedAs ? signedAs : (r == 0 ? "" : responses[r % 5]);
        out += r ? ",[" : "[";
        out += "\"FV\"," + n + ",\"\",\"FV\",\"" + (r % 5 || r == 0 ? "CE" : "AC")
               + "\",1709251200,\"52123456\",\"PACIENTE " + n + "\",\"EPS01\",\"SALUD TOTAL\","
               + QByteArray::number(100000 + r % 997) + ".5," + QByteArray::number(90000 + r % 97) + ",500,"
               + (r % 3 ? "0" : "700") + "," + QByteArray::number(10000 + r % 991) + "," + QByteArray::number(r % 7 ? 0 : r)
               + ",\"" + response + "\",\"" + (r % 11 ? "" : "E") + "\"," + QByteArray::number(1000 + r) + ",9001]";
    }
    return out + "]}}";
}

QByteArray imprQx()
{
    QByteArray detail;
    for (int i = 1; i <= 40; ++i)
        detail += (i > 1 ? ",[" : "[") + QByteArray::number(i) + ",1709251200,1,\"G1\",\"P" + QByteArray::number(i)
                  + "\",\"SERVICIO " + QByteArray::number(i) + "\",25000]";
    return "{\"result\":{\"table\":[" + column("TipoDocId", 1, 4) + "," + column("Documento", 25, 0) + ","
           + column("Alcance", 1, 2) + "," + column("FechaFirma", 11, 0) + "," + column("NumeroNit", 1, 20) + ","
           + column("SubTotalMon", 7, 0) + "," + column("TotalIvaMon", 7, 0) + "," + column("TotalFacMon", 7, 0) + ","
           + column("CUFE", 1, 120) + "," + column("ValorTOT", 7, 0) + "," + column("ValorUSR", 7, 0) + ","
           + column("ValorMOD", 7, 0) + "],\"data\":[[\"FV\",1,\"FV\",1709647629,\"52123456\",1000000,0,1000000,"
           + "\"c0ffee\",1000000,200000,0]]},\"Empresa\":{\"table\":[" + column("NumeroNit", 1, 20) + "],\"data\":[[\"900123456\"]]},"
           + "\"Detalle\":{\"table\":[" + column("ItemId", 3, 0) + "," + column("FechaNov", 11, 0) + ","
           + column("ProyectoId", 3, 0) + "," + column("CodigoGrp", 1, 10) + "," + column("CodigoProd", 1, 20) + ","
           + column("NombreProd", 1, 120) + "," + column("PrecioVta", 7, 0) + "],\"data\":[" + detail + "]},"
           + "\"FacturasM\":{\"table\":[" + column("Documento", 25, 0) + "],\"data\":[]},"
           + "\"DetalleQx\":{\"table\":[" + column("ItemId", 3, 0) + "],\"data\":[]},"
           + "\"Liquida\":{\"table\":[" + column("Valor", 7, 0) + "],\"data\":[[1000000]]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"HealthInvoices.bpl"},
                                R"({"result":"RUN=S,MOD=S,ANL=S,DNL=S,CON=S,DES=S,NRO=S,DSG=S"})");
    static const bool once = [] {
        s.company(1);
        return true;
    }();
    (void)once;
    return s;
}

std::unique_ptr<TfrmBase> openList(ModuleBenchSession& s)
{
    StringList lines;
    lines.add(QStringLiteral("TIPOFACTURA="));
    return s.create(QStringLiteral("TfrmHealthInvoicesView"), lines);
}

void BM_HealthInvoicesOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getFacturasVentaHsp"), facturas(rows));
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> list = openList(s);
        state.PauseTiming();
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        const bool loaded = grid && grid->DataSet() && grid->DataSet()->RecordCount() == rows;
        list.reset();
        if (!loaded) {
            state.SkipWithError("the list did not load");
            break;
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_HealthInvoicesOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Signing: 1,000 reply rows put over a list of 100,000 by key, none appended.
void BM_HealthInvoicesSignMerge(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospital.getFacturasVentaHsp"), facturas(rows));
    s.server.on(QStringLiteral("TInventar.FirmarFacturasDIAN"), facturas(1000, 1, rows / 1000, "100"));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TfrmBase> list = openList(s);
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        auto* sign = list->findChild<Action*>(QStringLiteral("acFirmar"));
        state.ResumeTiming();
        const bool ran = sign->execute();
        state.PauseTiming();
        TClientDataSet* d = grid->DataSet();
        d->First();
        const bool merged = ran && d->RecordCount() == rows &&
                            d->FieldByName(QStringLiteral("Response"))->AsString() == QLatin1String("100");
        list.reset();
        if (!merged) {
            state.SkipWithError(ran ? "the reply was not merged" : "the step did not run");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HealthInvoicesSignMerge)->Arg(100000)->Unit(benchmark::kMillisecond);

long peakResidentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The download of `documents` documents: one print reply, one attached XML and one PDF each.
void BM_HealthInvoicesDownload(benchmark::State& state)
{
    const int documents = int(state.range(0));
    ModuleBenchSession& s = session();
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop(desktop);
    TdmPrint::setDesignFetcher([](TTCPClient*, int, const QString&) { return QByteArray(); });
    s.server.on(QStringLiteral("TInventar.getDatosEmpresa"),
                QByteArray("{\"result\":{\"table\":[") + column("NumeroNit", 1, 20) + "],\"data\":[[\"900123456\"]]}}");
    StandInReply attach = StandInReply::object(R"({"NombreArch":"","files":1})");
    attach.files[QStringLiteral("result")] = QByteArray("<AttachedDocument>") + QByteArray(20000, 'x') + "</AttachedDocument>";
    s.server.on(QStringLiteral("TInventar.getAttachDocumento"), attach);
    s.server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), imprQx());
    TClientDataSet docs(QStringLiteral("Documentos"));
    docs.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    docs.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    docs.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
    docs.CreateDataSet();
    for (int i = 1; i <= documents; ++i)
        docs.AppendRecord({QStringLiteral("FV"), i, 0});
    for (auto _ : state) {
        StringList lines;
        lines.add(QStringLiteral("Formato=2"));
        lines.addObject(QStringLiteral("Documentos"), &docs);
        std::unique_ptr<TfrmBase> dialog = s.create(QStringLiteral("TfrmHealthInvoicesIFcs"), lines);
        dialog->setFreeOnClose(false);
        dialog->findChild<Action*>(QStringLiteral("acImprimir"))->execute();
        state.PauseTiming();
        dialog.reset();
        if (desktop.revealed.isEmpty()) {
            state.SkipWithError("nothing was downloaded");
            break;
        }
        QFile::remove(desktop.revealed.takeLast());
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = double(peakResidentKb()) / 1024.0;
    TdmPrint::setDesignFetcher({});
}
BENCHMARK(BM_HealthInvoicesDownload)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
