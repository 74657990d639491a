// The open items of a large receivables run loaded as the report loads them: 100,000
// rows appended to the report's dataset (the reply's columns and the client's own),
// each through the row handler that works out its document number, days overdue and
// value, payments and balance, plus the company row with its age titles.
#include "accounting/receivablescommon/AgingTitles.h"
#include "accounting/receivablescommon/ReceivableRowMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 100000;

void LoadOpenItems(benchmark::State& state)
{
    const QDate corte(2026, 12, 18);
    const QDateTime base = naive::dateTime(2026, 1, 1);
    for (auto _ : state) {
        TClientDataSet rows;
        for (const char* f : {"TipoDocId", "NumeroNit", "NombreTerc", "DocumentoNro"})
            rows.FieldDefs().Add(QLatin1String(f), ftString, 60);
        for (const char* f : {"Documento", "TipoCtaId", "DiasVenc"})
            rows.FieldDefs().Add(QLatin1String(f), ftInteger);
        rows.FieldDefs().Add(QStringLiteral("Vencimiento"), ftDateTime);
        for (const char* f : {"MovtoDeb", "MovtoCre", "Corriente", "ValorDocCalc", "AbonosCalc", "SaldoDocCalc"})
            rows.FieldDefs().Add(QLatin1String(f), ftCurrency);
        rows.CreateDataSet();
        rows.BeforePost = [&corte](TClientDataSet& ds) { ReceivableRowMath::apply(ds, corte); };
        TField* tipo = rows.FieldByName(QStringLiteral("TipoDocId"));
        TField* numero = rows.FieldByName(QStringLiteral("Documento"));
        TField* nit = rows.FieldByName(QStringLiteral("NumeroNit"));
        TField* cuenta = rows.FieldByName(QStringLiteral("TipoCtaId"));
        TField* vence = rows.FieldByName(QStringLiteral("Vencimiento"));
        TField* deb = rows.FieldByName(QStringLiteral("MovtoDeb"));
        TField* cre = rows.FieldByName(QStringLiteral("MovtoCre"));
        rows.DisableControls();
        for (int i = 0; i < kItems; ++i) {
            rows.Append();
            tipo->SetAsString(QStringLiteral("FV"));
            numero->SetAsInteger(i + 1);
            nit->SetAsString(QString::number(800000000 + i % 500));
            cuenta->SetAsInteger(i % 5 == 0 ? 4 : 3);
            vence->SetAsDateTime(base.addDays(i % 400));
            deb->SetAsCurrency(Currency::fromInt(100000 + i));
            cre->SetAsCurrency(Currency::fromInt(i % 7 * 1000));
            rows.Post();
        }
        rows.EnableControls();

        TClientDataSet empresa;
        for (int n = 1; n <= 5; ++n)
            empresa.FieldDefs().Add(QStringLiteral("EdadCar%1").arg(n), ftCurrency);
        for (int n = 1; n <= 6; ++n)
            empresa.FieldDefs().Add(QStringLiteral("TituloEdad%1").arg(n), ftString, 50);
        empresa.CreateDataSet();
        empresa.BeforePost = [](TClientDataSet& ds) { AgingTitles::apply(ds); };
        empresa.Append();
        empresa.FieldByName(QStringLiteral("EdadCar1"))->SetAsCurrency(Currency::fromInt(1));
        empresa.Post();
        benchmark::DoNotOptimize(rows.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(LoadOpenItems)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
