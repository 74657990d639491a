// The month's contribution sheet of a large employer: 20,000 employee lines of 8,000
// employees (two or three lines each) read from the operator's file, grouped and
// totalled, each employee's seven values looked up among 80,000 liquidation rows, the
// rows written into the sheet's dataset and bound to the banded grid with its footer
// sums and first screen painted; and the same file as a delimited one.
#include "payroll/contributionsheet/PilaReader.h"
#include "payroll/contributionsheet/PilaSheet.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/AnsiText.h"
#include "platform/widgets/GridView.h"

#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kEmployees = 8000;
constexpr int kLines = 20000;
const char* const kCodes[] = {"NIE164", "NIE161", "NIE167", "NIE169", "PARARL", "PARCCF", "PARICBF", "PARSENA", "NIE001", "NIE002"};

QString put(QString line, int pos, const QString& text)
{
    line.replace(pos - 1, text.size(), text);
    return line;
}
QString num(qint64 v, int width = 9)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}
QString nit(int e)
{
    return QString::number(10000000 + e);
}

// Employee e has lines e*5/2 .. (e+1)*5/2 - 1: two or three each.
QByteArray fixedFile()
{
    QStringList lines{QStringLiteral("01") + QString(300, QLatin1Char('0'))};
    for (int e = 0, l = 0; e < kEmployees; ++e) {
        const int count = (e + 1) * kLines / kEmployees - e * kLines / kEmployees;
        for (int k = 0; k < count; ++k, ++l) {
            QString line(455, QLatin1Char(' '));
            line = put(line, 1, QStringLiteral("02") + num(l + 1, 5) + QStringLiteral("CC") + nit(e).leftJustified(16));
            line = put(line, 37, QStringLiteral("APELLIDO%1").arg(e).leftJustified(50));
            line = put(line, 87, QStringLiteral("NOMBRE").leftJustified(50));
            line = put(line, 137, k == 0 ? QStringLiteral("X") : QStringLiteral(" "));
            line = put(line, 152, QStringLiteral("00230301      EPS037      CCF22 303030"));
            for (int p : {202, 211, 220, 229})
                line = put(line, p, num(1300000 / count));
            for (int p : {245, 254, 281, 290, 315, 324, 399, 415, 431, 447})
                line = put(line, p, num((e * 37 + p) % 90000));
            lines << line;
        }
    }
    lines << QStringLiteral("03") + num(0, 20);
    return AnsiText::linesToAnsiText(lines);
}

QByteArray delimitedFile()
{
    QStringList lines{QStringLiteral("1|cabecera")};
    for (int l = 0; l < kLines; ++l) {
        QStringList cols(80, QStringLiteral("0"));
        cols[0] = QStringLiteral("2");
        cols[4] = QStringLiteral("CC");
        cols[5] = nit(l * kEmployees / kLines);
        for (int c : {16, 17, 18, 19})
            cols[c] = QStringLiteral("\"NOMBRE\"");
        for (int c : {54, 55, 56, 57, 59, 63, 64, 67, 71, 73, 75, 77})
            cols[c] = QString::number((l * 31 + c) % 90000);
        lines << cols.join(QLatin1Char('|'));
    }
    return AnsiText::linesToAnsiText(lines);
}

struct SheetForm {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* planilla = new TClientDataSet(QStringLiteral("tbPlanilla"), form.get());
    TClientDataSet* personal = new TClientDataSet(QStringLiteral("tbPersonal"), form.get());
    TDataSource* src = new TDataSource(QStringLiteral("dsPlanilla"), form.get());
    GridView* grid = new GridView(form.get(), QStringLiteral("tvDatos"));

    SheetForm()
    {
        PilaSheet::createTable(*planilla);
        // The liquidation as the reply leaves it: ten codes of each employee.
        personal->FieldDefs().Add(QStringLiteral("NumeroNit"), ftString, 20);
        personal->FieldDefs().Add(QStringLiteral("CodigoNE"), ftString, 10);
        personal->FieldDefs().Add(QStringLiteral("ValorLiq"), ftCurrency);
        personal->CreateDataSet();
        personal->DisableControls();
        for (int e = 0; e < kEmployees; ++e)
            for (const char* code : kCodes)
                personal->AppendRecord({nit(e), QLatin1String(code), double((e * 37) % 90000)});
        personal->EnableControls();
        grid->BeginUpdate();
        for (int f = 0; f < Pila::FieldCount; ++f) {
            const QString field = QLatin1String(Pila::fieldDef(f).name);
            GridColumn* c = grid->addColumn(QStringLiteral("tvDatos") + field, field, field);
            c->Band = grid->addBand(f < Pila::SheetFieldCount ? QStringLiteral("PLANILLA") : QStringLiteral("NOMINA"));
            if (Pila::fieldDef(f).kind == Pila::Kind::Money) {
                c->DisplayFormat = QStringLiteral("#,##0");
                if (f < Pila::SheetFieldCount)
                    c->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0")};
            }
        }
        grid->EndUpdate();
        grid->setFooterVisible(true);
        grid->resize(1280, 700);
    }

    // As the sheet form loads a download: the grid let go, the liquidation indexed, the
    // file read, grouped, looked up and written, the grid bound again.
    std::size_t load(const QByteArray& file, bool delimited)
    {
        grid->setDataSource(nullptr);
        src->SetDataSet(nullptr);
        std::size_t differing = 0;
        if (delimited) {
            const Pila::Sheet sheet = Pila::readDelimited(AnsiText::linesFromStoredText(file));
            differing = std::size_t(PilaSheet::fill(*planilla, sheet.lines, {}).size());
        } else {
            personal->SetIndexFieldNames(QString());
            personal->SetIndexFieldNames(QStringLiteral("NumeroNit;CodigoNE"));
            const Pila::Sheet sheet = Pila::readFixed(AnsiText::linesFromStoredText(file));
            const Pila::LiquidationIndex liq = PilaSheet::liquidationIndex(*personal);
            differing = std::size_t(PilaSheet::fill(*planilla, sheet.lines, Pila::groupLines(sheet.lines, liq)).size());
        }
        src->SetDataSet(planilla);
        grid->setDataSource(src);
        return differing;
    }
    void show() const
    {
        for (int i = 0; i < grid->ColumnCount(); ++i)
            benchmark::DoNotOptimize(grid->footerText(grid->Columns(i)));
        benchmark::DoNotOptimize(grid->grab());
    }
};

void BM_ContributionSheetDownload(benchmark::State& state)
{
    SheetForm sheet;
    const QByteArray file = fixedFile();
    std::size_t differing = 0;
    for (auto _ : state) {
        differing = sheet.load(file, false);
        sheet.show();
    }
    state.counters["rows"] = sheet.planilla->RecordCount();
    state.counters["differing"] = double(differing);
}
BENCHMARK(BM_ContributionSheetDownload)->Unit(benchmark::kMillisecond);

// The reading alone: the file's lines and their values, without datasets or grid.
void BM_ContributionSheetReadOnly(benchmark::State& state)
{
    const QByteArray file = fixedFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(Pila::readFixed(AnsiText::linesFromStoredText(file)).lines.size());
}
BENCHMARK(BM_ContributionSheetReadOnly)->Unit(benchmark::kMillisecond);

void BM_ContributionSheetImport(benchmark::State& state)
{
    SheetForm sheet;
    const QByteArray file = delimitedFile();
    for (auto _ : state) {
        sheet.load(file, true);
        sheet.show();
    }
    state.counters["rows"] = sheet.planilla->RecordCount();
}
BENCHMARK(BM_ContributionSheetImport)->Unit(benchmark::kMillisecond);

} // namespace
