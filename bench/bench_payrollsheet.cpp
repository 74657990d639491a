// The liquidated payroll sheet by employee: 2,000 employees with 150 concept columns
// loaded into the grid, the concept columns rebuilt in their places, every footer sum
// worked out and the first screen painted; and ten reloads of the same sheet, which must
// leave the grid with the same columns and the process with no more memory than one.
#include "payroll/payrollrun/ConceptColumns.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/GridView.h"

#include <QFile>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kFixedColumns = 13;

// Resident memory in kB (Linux), 0 elsewhere.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

struct Sheet {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* liquida = new TClientDataSet(QStringLiteral("tbLiquida"), form.get());
    TClientDataSet* conceptos = new TClientDataSet(QStringLiteral("tbConcepto"), form.get());
    TDataSource* src = new TDataSource(QStringLiteral("dsLiquida"), form.get());
    GridView* grid = new GridView(form.get(), QStringLiteral("tvDatos"));
    int employees;
    int concepts;

    Sheet(int AEmployees, int AConcepts) : employees(AEmployees), concepts(AConcepts)
    {
        const char* fixed[kFixedColumns] = {"NombreTNom", "ContratoId", "NumeroNit", "NombreTerc", "DiasTrab",
                                            "Salario",    "Devengados", "Descuentos", "NetoPagar", "CodigoCar",
                                            "NombreCar",  "CodigoProy", "NombreProy"};
        for (const char* f : fixed) {
            GridColumn* c = grid->addColumn(QStringLiteral("tvDatos") + QLatin1String(f), QLatin1String(f), QLatin1String(f), 90);
            if (QByteArrayView(f) == "Devengados" || QByteArrayView(f) == "Descuentos" || QByteArrayView(f) == "NetoPagar")
                c->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00;-#,##0.00;#")};
        }
        grid->setFooterVisible(true);
        grid->resize(1280, 700);
        load();
    }

    // The reply as getDataSet leaves it: the datasets made anew from its fields and rows.
    void load()
    {
        grid->setDataSource(nullptr);
        src->SetDataSet(nullptr);
        conceptos->Close();
        conceptos->FieldDefs().Clear();
        conceptos->FieldDefs().Add(QStringLiteral("ConceptoId"), ftInteger);
        conceptos->FieldDefs().Add(QStringLiteral("Titulo"), ftString, 40);
        conceptos->FieldDefs().Add(QStringLiteral("Naturaleza"), ftInteger);
        conceptos->FieldDefs().Add(QStringLiteral("Prioridad"), ftInteger);
        conceptos->CreateDataSet();
        const int natures[] = {1, 2, 6, 7, 8, 9};
        for (int i = 0; i < concepts; ++i)
            conceptos->AppendRecord({100 + i, QStringLiteral("Concepto %1").arg(i), natures[i % 6], concepts - i});
        liquida->Close();
        liquida->FieldDefs().Clear();
        liquida->FieldDefs().Add(QStringLiteral("NombreTNom"), ftString, 60);
        liquida->FieldDefs().Add(QStringLiteral("ContratoId"), ftInteger);
        liquida->FieldDefs().Add(QStringLiteral("NumeroNit"), ftString, 20);
        liquida->FieldDefs().Add(QStringLiteral("NombreTerc"), ftString, 120);
        liquida->FieldDefs().Add(QStringLiteral("DiasTrab"), ftInteger);
        for (const char* money : {"Salario", "Devengados", "Descuentos", "NetoPagar"})
            liquida->FieldDefs().Add(QLatin1String(money), ftCurrency);
        for (const char* text : {"CodigoCar", "NombreCar", "CodigoProy", "NombreProy"})
            liquida->FieldDefs().Add(QLatin1String(text), ftString, 60);
        for (int i = 0; i < concepts; ++i)
            liquida->FieldDefs().Add(ConceptColumns::fieldName(100 + i), ftCurrency);
        liquida->CreateDataSet();
        liquida->DisableControls();
        QVariantList row;
        for (int e = 0; e < employees; ++e) {
            row = {QStringLiteral("NOMINA ADMINISTRATIVA"), e, QString::number(1000000 + e), QStringLiteral("EMPLEADO %1").arg(e),
                   15, 2600000.0, 1800000.0, 312000.0, 1488000.0, QStringLiteral("C01"), QStringLiteral("AUXILIAR"),
                   QStringLiteral("P10"), QStringLiteral("HOSPITALIZACION")};
            for (int i = 0; i < concepts; ++i)
                row << double((e * 37 + i * 1013) % 90000);
            liquida->AppendRecord(row);
        }
        liquida->EnableControls();
        liquida->First();
        ConceptColumns::rebuild(*grid, *conceptos, QStringLiteral("tvDatosDevengados"), QStringLiteral("tvDatosDescuentos"));
        src->SetDataSet(liquida);
        grid->setDataSource(src);
    }

    // Every footer worked out and the first screen, captions and footer painted.
    void show() const
    {
        for (int i = 0; i < grid->ColumnCount(); ++i)
            benchmark::DoNotOptimize(grid->footerText(grid->Columns(i)));
        benchmark::DoNotOptimize(grid->grab());
    }
};

// Loading the sheet: rows, concept columns in place, footers, first paint.
void BM_PayrollSheetLoad(benchmark::State& state)
{
    Sheet sheet(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        sheet.load();
        sheet.show();
    }
    state.counters["columns"] = sheet.grid->ColumnCount();
}
BENCHMARK(BM_PayrollSheetLoad)->Args({2000, 150})->Args({500, 150})->Args({2000, 40})->Unit(benchmark::kMillisecond);

// The concept columns alone rebuilt over a loaded sheet (the tab updated).
void BM_PayrollSheetRebuildColumns(benchmark::State& state)
{
    Sheet sheet(2000, int(state.range(0)));
    for (auto _ : state)
        ConceptColumns::rebuild(*sheet.grid, *sheet.conceptos, QStringLiteral("tvDatosDevengados"),
                                QStringLiteral("tvDatosDescuentos"));
    state.counters["columns"] = sheet.grid->ColumnCount();
}
BENCHMARK(BM_PayrollSheetRebuildColumns)->Arg(150)->Arg(40)->Unit(benchmark::kMillisecond);

// Ten reloads: the columns stay as many, and the memory where one load left it.
void BM_PayrollSheetTenReloads(benchmark::State& state)
{
    Sheet sheet(2000, 150);
    sheet.show();
    const long before = residentKb();
    long growth = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            sheet.load();
            sheet.show();
        }
        growth = residentKb() - before;
        if (sheet.grid->ColumnCount() != kFixedColumns + 150)
            state.SkipWithError("the concept columns grew on reload");
    }
    state.counters["columns"] = sheet.grid->ColumnCount();
    state.counters["rss_growth_kB"] = double(growth);
}
BENCHMARK(BM_PayrollSheetTenReloads)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
