// The availability certificates list as the budget officer meets it, through the real
// module and the wire against the stand-in on loopback: getDisponibilidades of 10,000
// certificates, each row taking its balance as it is loaded, indexed by date and number
// and bound to the grid. And a certificate's lines pasted from a spreadsheet: 2,000
// lines uploaded, stored, and the document reloaded with them into its grid.
#include "bench/support/ModuleBenchSession.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray documentColumns()
{
    return "{\"table\":[" + column("Vigencia", 3, 0) + "," + column("DisponId", 3, 0) + "," + column("FechaDoc", 11, 0)
           + "," + column("TipoDspId", 1, 1) + "," + column("Estado", 1, 2) + "," + column("DisponOt", 3, 0) + ","
           + column("NombreSolc", 1, 120) + "," + column("NombreCar", 1, 120) + "," + column("Concepto", 1, 250) + ","
           + column("CausaAnul", 1, 250) + "," + column("ValorDSP", 7, 0) + "," + column("ValorREG", 7, 0) + ","
           + column("ValorAJS", 7, 0) + "],\"data\":[";
}

// `rows` certificates of 2024: a third closed, one in twenty voided.
QByteArray disponibilidades(int rows)
{
    QByteArray out = "{\"result\":" + documentColumns();
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += "2024," + n + "," + QByteArray::number(1704067200 + (r % 300) * 86400) + ",\"D\",\""
               + (r % 20 == 0 ? "AN" : r % 3 ? "AC" : "CE") + "\",0,\"SUMINISTROS MEDICOS SAS\",\"SUBGERENCIA\","
               + "\"COMPRA " + n + "\",\"\"," + QByteArray::number(1000000 + r % 997) + ".5,"
               + QByteArray::number(400000 + r % 97) + "," + QByteArray::number(-(r % 7) * 1000) + "]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"BudgetAvailability.bpl"},
                                R"({"result":"RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"})");
    return s;
}

void BM_BudgetAvailabilityOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TPresupto.getDisponibilidades"), disponibilidades(rows));
    for (auto _ : state) {
        StringList none;
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmBudgetAvailabilityView"), none);
        state.PauseTiming();
        auto* grid = list->findChild<GridView*>(QStringLiteral("tvDatos"));
        if (!grid || !grid->DataSet() || grid->DataSet()->RecordCount() != rows)
            state.SkipWithError("the list did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_BudgetAvailabilityOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// `rows` lines of certificate 12: one branch, a budget item and CPC code each.
QByteArray lineas(int rows)
{
    QByteArray out = "{\"table\":[" + column("Vigencia", 3, 0) + "," + column("DisponId", 3, 0) + ","
                     + column("RegistroId", 3, 0) + "," + column("SucursalId", 3, 0) + "," + column("CodigoSuc", 1, 10)
                     + "," + column("NombreSuc", 1, 60) + "," + column("RubroId", 1, 30) + ","
                     + column("NombreRubro", 1, 120) + "," + column("CPCId", 3, 0) + "," + column("CodigoCPC", 1, 20)
                     + "," + column("ValorDsp", 7, 0) + "," + column("ValorReg", 7, 0) + "," + column("ValorAJS", 7, 0)
                     + "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        out += r ? ",[" : "[";
        out += "2024,12," + n + ",1,\"001\",\"PRINCIPAL\",\"21020101" + QByteArray::number(10 + r % 90)
               + "\",\"MEDICAMENTOS Y SUMINISTROS\"," + QByteArray::number(r % 40) + ",\"35"
               + QByteArray::number(10 + r % 40) + "\"," + QByteArray::number(150000 + r % 991) + ".25,0,0]";
    }
    return out + "]}";
}

// The document after the paste: the open certificate 12, its lines, no registrations.
QByteArray detalle(int rows)
{
    return "{\"result\":" + lineas(rows) + ",\"Documento\":" + documentColumns()
           + "[2024,12,1709251200,\"D\",\"AC\",0,\"SUMINISTROS MEDICOS SAS\",\"SUBGERENCIA\",\"COMPRA\",\"\",1,0,0]]}"
           + ",\"Registros\":{\"table\":[" + column("ReservaId", 3, 0) + "],\"data\":[]}}";
}

// The spreadsheet copy: branch, item, CPC and value, tab separated.
QString portapapeles(int rows)
{
    QString out;
    for (int r = 0; r < rows; ++r)
        out += QStringLiteral("001\t21020101%1\t35%2\t%3,25\n").arg(10 + r % 90).arg(10 + r % 40).arg(150000 + r % 991);
    return out;
}

void BM_BudgetAvailabilityPasteReload(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    // The load stores every line and refuses none; the reload brings them all back.
    StandInReply load = StandInReply::object("{\"result\":" + lineas(rows) + ",\"Errados\":{\"table\":["
                                             + column("CodigoSuc", 1, 10) + "," + column("RubroId", 1, 30) + ","
                                             + column("msgError", 1, 250) + "],\"data\":[]}}");
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    s.server.on(QStringLiteral("TPresupto.cargarRegistrosDispon"), load);
    s.server.on(QStringLiteral("TPresupto.getDetalleDisponibilidad"), detalle(rows));
    StringList lines;
    lines.add(QStringLiteral("Vigencia=2024"));
    lines.add(QStringLiteral("DisponId=12"));
    std::unique_ptr<TfrmBase> docm = s.create(QStringLiteral("TfrmBudgetAvailabilityDocm"), lines);
    auto* grid = docm->findChild<GridView*>(QStringLiteral("tvDetalle"));
    auto* actions = docm->findChild<ActionList*>(QStringLiteral("acManager"));
    Action* pegar = actions ? actions->find(QStringLiteral("acPegar")) : nullptr;
    const QString copied = portapapeles(rows);
    for (auto _ : state) {
        state.PauseTiming();
        clipboard.setText(copied);
        actions->updateNow();
        state.ResumeTiming();
        const bool ran = pegar && pegar->execute();
        state.PauseTiming();
        if (!ran || !grid || !grid->DataSet() || grid->DataSet()->RecordCount() != rows || clipboard.hasText())
            state.SkipWithError("the pasted lines were not stored and reloaded");
        state.ResumeTiming();
    }
    docm.reset();
    ClipboardService::setInstance(nullptr);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_BudgetAvailabilityPasteReload)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
