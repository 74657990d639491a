// The by-budget-year roll-up of the execution reports on 5,000 items eight levels deep
// (127 totalling items in a binary tree of seven levels, the rest detail items under the
// seventh level, one in four of the previous budget year): the roll-up through a key map
// of the item codes, against the same sums found with a key search (Locate) for every
// ancestor of every detail row.
#include "budget/common/BudgetRollup.h"
#include "platform/data/ClientDataSet.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kItems = 5000;

std::unique_ptr<TClientDataSet> items()
{
    auto ds = std::make_unique<TClientDataSet>();
    for (const char* f : {"RubroId", "RubroPadre", "NivelRubro", "VigenciaAnt", "FiltroRubro"})
        ds->FieldDefs().Add(QLatin1String(f), ftString, 30);
    for (const char* f : {"ValorDEF", "TotalREG", "TotalPAG", "TotalCEG", "TotalDEF", "TotalDEFAnt", "ValorREG",
                          "ValorREGAnt", "ValorPAG", "ValorPAGAnt", "ValorCEG", "ValorCEGAnt"})
        ds->FieldDefs().Add(QLatin1String(f), ftCurrency);
    ds->CreateDataSet();
    const auto add = [&](const QString& id, const QString& parent, bool detail, bool previous, int n) {
        ds->Append();
        ds->FieldByName(QStringLiteral("RubroId"))->SetAsString(id);
        ds->FieldByName(QStringLiteral("RubroPadre"))->SetAsString(parent);
        ds->FieldByName(QStringLiteral("NivelRubro"))->SetAsString(detail ? QStringLiteral("D") : QStringLiteral("T"));
        ds->FieldByName(QStringLiteral("VigenciaAnt"))->SetAsString(previous ? QStringLiteral("S") : QString());
        for (const char* f : {"ValorDEF", "TotalREG", "TotalPAG", "TotalCEG"})
            ds->FieldByName(QLatin1String(f))->SetAsCurrency(Currency::fromInt(1000 + n));
        ds->Post();
    };
    // Totalling items: "2", then each adds a digit 1 or 2, seven levels deep.
    QStringList level{QStringLiteral("2")};
    add(level.first(), QString(), false, false, 0);
    int count = 1;
    QStringList last = level;
    for (int depth = 2; depth <= 7; ++depth) {
        QStringList next;
        for (const QString& p : std::as_const(last))
            for (const char* d : {"1", "2"}) {
                next << p + QLatin1String(d);
                add(next.last(), p, false, false, count++);
            }
        last = next;
    }
    for (int n = 0; count < kItems; ++n, ++count) {
        const QString& parent = last.at(n % last.size());
        add(parent + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')), parent, true, n % 4 == 0, n);
    }
    ds->SetIndexFieldNames(QStringLiteral("RubroId"));
    return ds;
}

// The same sums, each ancestor found with a key search from the detail row.
void rollupByLocate(TClientDataSet& ARows)
{
    const BudgetFigures& figures = expenseFigures();
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        ARows.Edit();
        for (const BudgetFigure& f : figures) {
            ARows.FieldByName(f.target)->SetAsCurrency(Currency());
            ARows.FieldByName(f.target + QStringLiteral("Ant"))->SetAsCurrency(Currency());
        }
        ARows.Post();
    }
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        if (ARows.FieldByName(QStringLiteral("NivelRubro"))->AsString() != QLatin1String("D"))
            continue;
        const TBookmark mark = ARows.GetBookmark();
        const QString suffix = ARows.FieldByName(QStringLiteral("VigenciaAnt"))->AsString() == QLatin1String("S")
                                   ? QStringLiteral("Ant")
                                   : QString();
        QList<Currency> values;
        for (const BudgetFigure& f : figures)
            values << ARows.FieldByName(f.source)->AsCurrency();
        QString parent = ARows.FieldByName(QStringLiteral("RubroPadre"))->AsString();
        ARows.Edit();
        for (int k = 0; k < figures.size(); ++k)
            ARows.FieldByName(figures.at(k).target + suffix)->SetAsCurrency(values.at(k));
        ARows.Post();
        while (!parent.isEmpty() && ARows.Locate(QStringLiteral("RubroId"), parent)) {
            ARows.Edit();
            for (int k = 0; k < figures.size(); ++k) {
                TField* f = ARows.FieldByName(figures.at(k).target + suffix);
                f->SetAsCurrency(f->AsCurrency() + values.at(k));
            }
            ARows.Post();
            parent = ARows.FieldByName(QStringLiteral("RubroPadre"))->AsString();
        }
        ARows.GotoBookmark(mark);
    }
}

void BM_RollupKeyMap(benchmark::State& state)
{
    auto ds = items();
    for (auto _ : state)
        rollupBudget(*ds, expenseFigures(), QStringLiteral("V"));
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RollupKeyMap)->Unit(benchmark::kMillisecond);

void BM_RollupLocatePerAncestor(benchmark::State& state)
{
    auto ds = items();
    for (auto _ : state)
        rollupByLocate(*ds);
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RollupLocatePerAncestor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
