// The plain file of a grid: 10,000 rows of 43 columns (the plain data of a procedure
// request at its widest), and 100,000 rows of 46 columns (an objections report of a
// large institution), turned into tab-separated lines from the grid's visible columns
// and encoded for the file. What a user waits for after "Generar Plano" or "Descargar
// en Archivo (csv)".
#include "framework/formfoundation/files/GridFlatFile.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/GridView.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Fixture {
    std::unique_ptr<TClientDataSet> rows = std::make_unique<TClientDataSet>(QStringLiteral("tbInforme"));
    std::unique_ptr<TDataSource> source = std::make_unique<TDataSource>(QStringLiteral("dsInforme"), nullptr);
    std::unique_ptr<GridView> grid = std::make_unique<GridView>(nullptr, QStringLiteral("tvDatos"));

    Fixture(int count, int columns)
    {
        for (int c = 0; c < columns; ++c) {
            const QString name = QStringLiteral("Campo%1").arg(c);
            rows->FieldDefs().Add(name, c % 7 == 0 ? ftInteger : c % 11 == 5 ? ftDateTime : ftString, 40);
            grid->addColumn(QStringLiteral("tvDatos") + name, name, c % 3 ? QStringLiteral("Columna %1").arg(c) : QString());
        }
        rows->CreateDataSet();
        const QDateTime fecha = naive::dateTime(2024, 3, 30, 10, 15);
        for (int r = 0; r < count; ++r) {
            rows->Append();
            for (int c = 0; c < columns; ++c) {
                TField* f = rows->Fields(c);
                if (c % 7 == 0)
                    f->SetAsInteger(r * columns + c);
                else if (c % 11 == 5)
                    f->SetValue(fecha.addSecs(r));
                else
                    f->SetAsString(c == 9 ? QStringLiteral("PEÑA\tDE LA\r\nTORRE %1").arg(r) : QStringLiteral("VALOR %1-%2").arg(r).arg(c));
            }
            rows->Post();
        }
        source->SetDataSet(rows.get());
        grid->setDataSource(source.get());
    }
    ~Fixture() { grid->setDataSource(nullptr); }
};

void BM_GridFlatFileLines(benchmark::State& state)
{
    Fixture f(int(state.range(0)), int(state.range(1)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray file = AnsiText::linesToAnsiText(GridFlatFile::lines(*f.grid, *f.rows));
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_GridFlatFileLines)->Args({10000, 43})->Args({100000, 46})->Unit(benchmark::kMillisecond);

} // namespace
