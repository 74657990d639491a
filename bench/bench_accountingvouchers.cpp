// Several accounting vouchers exported as one PDF file each, through the real module and
// the wire against the stand-in on loopback: the many-vouchers print dialog
// (TfrmAccountingVouchersIDcs) opened on the list's selection, and its "Exportar a Archivo
// pdf" run. Per voucher getDocumentoImpr is asked, its header, lines and company loaded
// into the bound datasets, the lines set to the chosen books, the report prepared and
// written to Descargas/Exportar/<type>-<number>.pdf; the design is loaded once for the
// rows of one type. Time for the whole batch, and how much the process's peak resident
// memory rose over it: it should stay at about one voucher's, whatever their number.
#include "bench/support/ModuleBenchSession.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

long statusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string k = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0)
            return std::stol(line.substr(k.size()));
    return -1;
}

// Resets VmHWM to the current resident size (Linux 4.0 and later).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The shape of the module's voucher designs (company, header, lines, totals).
const char kDesign[] = R"(<report name="AccountingVouchersNC" width="216" height="279" margins="12,10,12,10">
  <band type="PageHeader" height="26">
    <memo x="0" y="0" w="192" h="6" size="12" bold="1" align="center">[Empresa."NombreEmp"]</memo>
    <memo x="0" y="13" w="70" h="5" bold="1">[Documento."TipoDocId"]-[Documento."Documento"]</memo>
    <memo x="70" y="13" w="40" h="5" format="dd/mm/yyyy">[Documento."FechaDoc"]</memo>
    <memo x="110" y="13" w="82" h="5">[Documento."NombreTerc"]</memo>
    <memo x="0" y="19" w="192" h="5">[Documento."Descripcion"]</memo>
  </band>
  <band type="MasterData" height="5" dataset="Detalle">
    <memo x="0" y="0" w="30" h="5">[Detalle."CuentaId"]</memo>
    <memo x="30" y="0" w="102" h="5">[Detalle."Descripcion"]</memo>
    <memo x="132" y="0" w="30" h="5" align="right" format="#,##0.00">[Detalle."DebitoMon"]</memo>
    <memo x="162" y="0" w="30" h="5" align="right" format="#,##0.00">[Detalle."CreditoMon"]</memo>
  </band>
  <band type="Summary" height="10">
    <memo x="132" y="0" w="30" h="5" align="right" format="#,##0.00">[SUM(Detalle."DebitoMon")]</memo>
    <memo x="162" y="0" w="30" h="5" align="right" format="#,##0.00">[SUM(Detalle."CreditoMon")]</memo>
  </band>
</report>)";

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray columns(std::initializer_list<std::tuple<const char*, int, int>> cols)
{
    QByteArray out;
    for (const auto& [name, type, size] : cols)
        out += (out.isEmpty() ? "" : ",") + column(name, type, size);
    return out;
}

// getDocumentoImpr's reply: a voucher of that many balanced lines, with the company.
QByteArray voucher(int lines)
{
    enum { S = 1, I = 3, C = 7, D = 11, L = 25 };
    QByteArray out = "{\"result\":{\"table\":[" +
                     columns({{"TipoDocId", S, 4}, {"Documento", L, 0}, {"Alcance", S, 2}, {"FechaDoc", D, 0},
                              {"Descripcion", S, 250}, {"NumeroNit", S, 20}, {"NombreTerc", S, 120},
                              {"Estado", S, 2}, {"Debitos", C, 0}, {"Creditos", C, 0}, {"DebitoMon", C, 0},
                              {"CreditoMon", C, 0}, {"Impresora", S, 60}}) +
                     "],\"data\":[[\"NC\",1,\"DC\",1709251200,\"AJUSTE DE MARZO\",\"900123456\",\"ACME S.A.\","
                     "\"AC\",0,0,0,0,\"\"]]},\"Detalle\":{\"table\":[" +
                     columns({{"RegistroId", I, 0}, {"CuentaId", S, 20}, {"CuentaNIF", S, 20}, {"NombreCuenta", S, 120},
                              {"NombreNIF", S, 120}, {"NombreCtaNIF", S, 120}, {"Descripcion", S, 250},
                              {"DebitoMon", C, 0}, {"CreditoMon", C, 0}, {"Debito", C, 0}, {"Credito", C, 0},
                              {"DebitoNIF", C, 0}, {"CreditoNIF", C, 0}, {"NumeroNit", S, 20},
                              {"NombreTerc", S, 120}, {"TipoDocAf", S, 4}, {"DocumentoAf", L, 0}}) +
                     "],\"data\":[";
    for (int i = 0; i < lines; ++i) {
        const QByteArray amount = QByteArray::number(1000 + (i / 2) * 12) + ".50";
        const QByteArray debit = i % 2 ? "0" : amount, credit = i % 2 ? amount : "0";
        const QByteArray cuenta = "\"5105." + QByteArray::number(10 + i % 80) + "\"";
        out += QByteArray(i ? ",[" : "[") + QByteArray::number(i + 1) + "," + cuenta + "," + cuenta +
               ",\"GASTOS DE PERSONAL\",\"\",\"GASTOS DE PERSONAL\",\"CONCEPTO DEL REGISTRO " + QByteArray::number(i + 1) +
               "\"," + debit + "," + credit + "," + debit + "," + credit + "," + debit + "," + credit +
               ",\"900123456\",\"ACME S.A.\",\"\",0]";
    }
    return out + "]},\"Empresa\":{\"table\":[" + column("NombreEmp", S, 120) +
           "],\"data\":[[\"EMPRESA DE PRUEBA S.A.S.\"]]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"AccountingVouchers.bpl"}, R"({"result":"RUN=S,MOD=S"})");
    static RecordingDesktopService desktop;
    static bool once = [] {
        // The signed-in company: the designs are asked under it.
        TClientDataSet& sesion = *s.dm->tbSession;
        sesion.Close();
        sesion.FieldDefs().Clear();
        sesion.FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        sesion.CreateDataSet();
        sesion.AppendRecord({1});
        DesktopService::setInstance(&desktop);
        TdmPrint::setDesignFetcher([](TTCPClient*, int, const QString&) { return QByteArray(kDesign); });
        return true;
    }();
    (void)once;
    return s;
}

void BM_VouchersToPdfFiles(benchmark::State& state)
{
    const int vouchers = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TContable.getDocumentoImpr"), voucher(int(state.range(1))));
    // The list's selection, as the voucher list hands it over.
    TClientDataSet docs;
    docs.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    docs.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    docs.CreateDataSet();
    for (int v = 1; v <= vouchers; ++v)
        docs.AppendRecord({QStringLiteral("NC"), qint64(v)});
    const QDir exportFolder(s.folder.filePath(QStringLiteral("Descargas/Exportar")));
    long growth = 0;
    qint64 bytes = 0;
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (exportFolder.exists())
            QDir(exportFolder).removeRecursively();
        resetPeak();
        const long before = statusKb("VmRSS");
        state.ResumeTiming();
        StringList lines;
        lines.addObject(QStringLiteral("Documentos"), &docs);
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmAccountingVouchersIDcs"), lines);
        form->findChild<Action*>(QStringLiteral("acArchivosPdf"))->execute();
        state.PauseTiming();
        growth = std::max(growth, statusKb("VmHWM") - before);
        form.reset();
        bytes = 0;
        files = 0;
        for (const QFileInfo& f : exportFolder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            bytes += f.size();
            ++files;
        }
        state.ResumeTiming();
    }
    if (files != vouchers)
        state.SkipWithError("not every voucher was written");
    state.counters["peak_rss_growth_kb"] = double(growth);
    state.counters["pdf_kb_total"] = double(bytes) / 1024.0;
    state.counters["vouchers_per_s"] = benchmark::Counter(double(vouchers), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_VouchersToPdfFiles)->Args({20, 50})->Args({200, 50})->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
