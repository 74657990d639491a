// A report of N rows rendered to PDF in one pass: time per report, pages, and how
// much the process's peak resident memory rose while rendering it. The peak must
// stay flat as the page count grows (pages are drawn and handed to the file one
// after another).
#include "platform/report/Report.h"
#include "platform/report/ReportDataSource.h"
#include "platform/report/ReportTemplate.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// VmHWM (peak resident set) and VmRSS of this process, in KiB.
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string k = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0)
            return std::stol(line.substr(k.size()));
    return -1;
}

// Resets VmHWM to the current resident size (Linux 4.0 and later).
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

const char kDesign[] = R"(<report name="Movimientos">
  <band type="PageHeader" height="14">
    <memo x="0" y="0" w="120" h="6" size="12" bold="1">[Empresa."RazonSocial"]</memo>
    <memo x="120" y="0" w="70" h="5" align="right">Página [Page] de [TotalPages]</memo>
    <line x1="0" y1="12" x2="190" y2="12"/>
  </band>
  <band type="GroupHeader" height="6" condition="Datos.&quot;Ciudad&quot;">
    <memo x="0" y="0" w="190" h="6" bold="1">[Datos."Ciudad"]</memo>
  </band>
  <band type="MasterData" height="5" dataset="Datos">
    <memo x="0" y="0" w="20" h="5">[Datos."Id"]</memo>
    <memo x="20" y="0" w="80" h="5">[Datos."Nombre"]</memo>
    <memo x="100" y="0" w="30" h="5">[Datos."Fecha"]</memo>
    <memo x="130" y="0" w="60" h="5" align="right" format="#,##0.00">[Datos."Valor"]</memo>
  </band>
  <band type="GroupFooter" height="6">
    <memo x="100" y="0" w="90" h="5" align="right" format="#,##0.00">[SUM(Datos."Valor")]</memo>
  </band>
  <band type="Summary" height="6">
    <memo x="0" y="0" w="190" h="5" align="right" format="#,##0.00">Total [SUM(Datos."Valor")]</memo>
  </band>
  <band type="PageFooter" height="5"><memo x="0" y="0" w="190" h="5">Fin de página</memo></band>
</report>)";

void BM_ReportToPdf(benchmark::State& state) {
    const int rows = int(state.range(0));
    report::ReportTable empresa;
    empresa.addField(QStringLiteral("RazonSocial"), report::FieldKind::Text, 60);
    empresa.appendRow({QStringLiteral("Clínica Los Andes SAS")});
    report::ReportTable datos;
    datos.addField(QStringLiteral("Id"), report::FieldKind::Integer);
    datos.addField(QStringLiteral("Nombre"), report::FieldKind::Text, 40);
    datos.addField(QStringLiteral("Fecha"), report::FieldKind::Date);
    datos.addField(QStringLiteral("Ciudad"), report::FieldKind::Text, 20);
    datos.addField(QStringLiteral("Valor"), report::FieldKind::Currency);
    const char* const cities[] = {"BOGOTA", "CALI", "MEDELLIN", "PASTO"};
    for (int i = 0; i < rows; ++i)
        datos.appendRow({i + 1, QStringLiteral("PACIENTE NUMERO %1 DE PRUEBA").arg(i + 1), QDate(2024, 1, 1).addDays(i % 365),
                         QLatin1String(cities[(i * 4) / rows]), 1000.0 + i * 3.25});

    report::Report r;
    r.setDesignTemplate(report::ReportTemplate::fromXml(kDesign));
    report::ReportDataSlot se(nullptr, QStringLiteral("Empresa")), sd(nullptr, QStringLiteral("Datos"));
    se.setSource(&empresa);
    sd.setSource(&datos);
    r.addDataSet(&se);
    r.addDataSet(&sd);

    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/r.pdf");
    long growth = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKb("VmRSS");
        r.exportPdf(file);
        growth = std::max(growth, statusKb("VmHWM") - before);
        bytes = QFile(file).size();
    }
    state.counters["rows"] = rows;
    state.counters["pages"] = r.preparedPages();
    state.counters["peak_rss_growth_kb"] = double(growth);
    state.counters["pdf_kb"] = double(bytes) / 1024.0;
}

BENCHMARK(BM_ReportToPdf)->Arg(300)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace

// Worksheet shape: each master row with its detail rows linked by key (N masters, eight
// details each, the details in no particular order), laid out only.
const char kMasterDetail[] = R"(<report name="Planilla">
  <band type="MasterData" height="5" dataset="Examen">
    <memo x="0" y="0" w="20" h="5">[Examen."Id"]</memo>
    <memo x="20" y="0" w="120" h="5">[Examen."Nombre"]</memo>
  </band>
  <band type="DetailData" height="5" dataset="Variable" masterField="Id" detailField="ExamenId">
    <memo x="10" y="0" w="120" h="5">[Variable."Nombre"]</memo>
    <memo x="130" y="0" w="60" h="5">[Variable."Valor"]</memo>
  </band>
</report>)";

void BM_ReportMasterDetailPrepare(benchmark::State& state) {
    const int masters = int(state.range(0));
    report::ReportTable exams;
    exams.addField(QStringLiteral("Id"), report::FieldKind::Integer);
    exams.addField(QStringLiteral("Nombre"), report::FieldKind::Text, 60);
    for (int i = 0; i < masters; ++i)
        exams.appendRow({i + 1, QStringLiteral("EXAMEN %1").arg(i + 1)});
    report::ReportTable variables;
    variables.addField(QStringLiteral("ExamenId"), report::FieldKind::Integer);
    variables.addField(QStringLiteral("Nombre"), report::FieldKind::Text, 60);
    variables.addField(QStringLiteral("Valor"), report::FieldKind::Text, 20);
    for (int v = 0; v < 8; ++v)
        for (int i = 0; i < masters; ++i)
            variables.appendRow({(i * 7919) % masters + 1, QStringLiteral("VARIABLE %1").arg(v), QString::number(v * 1.5)});

    report::Report r;
    r.setDesignTemplate(report::ReportTemplate::fromXml(kMasterDetail));
    report::ReportDataSlot se(nullptr, QStringLiteral("Examen")), sv(nullptr, QStringLiteral("Variable"));
    se.setSource(&exams);
    sv.setSource(&variables);
    r.addDataSet(&se);
    r.addDataSet(&sv);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.prepare());
    state.counters["masters"] = masters;
    state.counters["details"] = masters * 8;
    state.counters["pages"] = r.preparedPages();
}

BENCHMARK(BM_ReportMasterDetailPrepare)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
