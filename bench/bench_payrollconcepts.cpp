// The concept catalogue of a large payroll type: 800 concepts and 4,000 sheet-type rows
// read from the reply, every concept's display fields filled as it is stored, then the
// sheet titles of each concept gathered in one ordered pass over the indexed sheet types
// (should stay under 150 ms).
#include "framework/clientruntime/JSONTools.h"
#include "payroll/payrollconcepts/dmPayrollConceptsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Json.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kConceptos = 800;
constexpr int kPlanillasPorConcepto = 5;
constexpr int kNaturalezas[] = {1, 2, 6, 7, 8, 9};

QByteArray conceptos()
{
    QByteArray out = "{\"table\":[[\"ConceptoId\",3,0],[\"CodigoConc\",1,10],[\"NombreConc\",1,60],[\"Naturaleza\",3,0],"
                     "[\"CuentaIdA\",1,20],[\"CuentaCXP\",1,20],[\"CuentaIdEA\",1,20],[\"Frecuencia\",3,0],"
                     "[\"PerGracia\",3,0],[\"CodigoLiq\",1,10]],\"data\":[";
    for (int i = 1; i <= kConceptos; ++i) {
        out += (i > 1 ? ",[" : "[") + QByteArray::number(i) + ",\"C" + QByteArray::number(i) + "\",\"CONCEPTO " +
               QByteArray::number(i) + "\"," + QByteArray::number(kNaturalezas[i % 6]) +
               ",\"510506\",\"237005\",\"510568\"," + QByteArray::number(3 + i % 7) + "," + QByteArray::number(i % 4) +
               ",\"\"]";
    }
    return out + "]}";
}

QByteArray planillas()
{
    QByteArray out = "{\"table\":[[\"ConceptoId\",3,0],[\"TipoLiqId\",3,0],[\"Titulo\",1,20]],\"data\":[";
    bool first = true;
    // Listed by sheet type, as the server sends them; the index orders them by concept.
    for (int t = kPlanillasPorConcepto; t >= 1; --t)
        for (int i = kConceptos; i >= 1; --i) {
            out += (first ? "[" : ",[") + QByteArray::number(i) + "," + QByteArray::number(t) + ",\"PL" +
                   QByteArray::number(t) + "\"]";
            first = false;
        }
    return out + "]}";
}

void BM_ConceptsLoadedWithTheirSheetTypes(benchmark::State& state)
{
    const JsonDocument conc = JsonDocument::fromJson(conceptos());
    const JsonDocument plan = JsonDocument::fromJson(planillas());
    const JsonDocument tipo = JsonDocument::fromJson(
        "{\"table\":[[\"TipoNomId\",3,0],[\"NombreTNom\",1,60],[\"Frecuencia\",3,0]],\"data\":[[3,\"NOMINA\",3]]}");
    for (auto _ : state) {
        TdmPayrollConcepts dm;
        TJSONTools::JSONToDataset(tipo.root(), dm.tbTiposNom, dm.tbTiposNomFld, true);
        TJSONTools::JSONToDataset(conc.root(), dm.tbConceptos, dm.tbConceptoFld, true);
        TJSONTools::JSONToDataset(plan.root(), dm.tbPlanXConc, nullptr, true);
        dm.tbPlanXConc->SetIndexFieldNames(QStringLiteral("ConceptoId;TipoLiqId"));
        dm.CalcularPlanillasXConcepto();
        benchmark::DoNotOptimize(dm.tbConceptos->RecordCount());
    }
}
BENCHMARK(BM_ConceptsLoadedWithTheirSheetTypes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
