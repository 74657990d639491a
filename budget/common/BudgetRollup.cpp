#include "budget/common/BudgetRollup.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QHash>
#include <QSet>

const BudgetFigures& expenseFigures()
{
    static const BudgetFigures figures{{QStringLiteral("ValorDEF"), QStringLiteral("TotalDEF")},
                                       {QStringLiteral("TotalREG"), QStringLiteral("ValorREG")},
                                       {QStringLiteral("TotalPAG"), QStringLiteral("ValorPAG")},
                                       {QStringLiteral("TotalCEG"), QStringLiteral("ValorCEG")}};
    return figures;
}

const BudgetFigures& incomeFigures()
{
    static const BudgetFigures figures{{QStringLiteral("ValorDEF"), QStringLiteral("TotalDEF")},
                                       {QStringLiteral("TotalDSP"), QStringLiteral("ValorDSP")},
                                       {QStringLiteral("TotalREG"), QStringLiteral("ValorREG")},
                                       {QStringLiteral("TotalPAG"), QStringLiteral("ValorPAG")},
                                       {QStringLiteral("TotalCEG"), QStringLiteral("ValorCEG")}};
    return figures;
}

QString budgetParentInconsistency(const QString& ARubro)
{
    return QStringLiteral("No es posible generar el informe. El rubro ") + ARubro +
           QStringLiteral(" presenta inconsistencia en el rubro padre");
}

BudgetRollupResult rollupBudget(const QList<BudgetRollupRow>& ARows, int AFigureCount, const QString& AFilter)
{
    BudgetRollupResult r;
    const qsizetype n = ARows.size();
    const QList<Currency> zeros(AFigureCount, Currency());
    r.current.fill(zeros, n);
    r.previous.fill(zeros, n);
    r.marked.fill(false, n);
    // The first row of each code, as a key search on the code finds it.
    QHash<QString, qsizetype> byId;
    byId.reserve(n);
    for (qsizetype i = n - 1; i >= 0; --i)
        byId[ARows.at(i).id] = i;

    QSet<QString> chain;
    for (qsizetype i = 0; i < n; ++i) {
        const BudgetRollupRow& row = ARows.at(i);
        if (!row.detail)
            continue;
        const bool mark = (AFilter == QLatin1String("A") && row.previous) ||
                          (AFilter == QLatin1String("V") && !row.previous);
        QList<QList<Currency>>& sums = row.previous ? r.previous : r.current;
        for (int k = 0; k < AFigureCount; ++k)
            sums[i][k] = k < row.figures.size() ? row.figures.at(k) : Currency();
        r.marked[i] = r.marked[i] || mark;
        // Each ancestor once: a chain that returns to an item already on it is refused.
        chain.clear();
        chain.insert(row.id);
        QString parent = row.parent;
        while (!parent.isEmpty()) {
            const auto found = byId.constFind(parent);
            if (found == byId.cend() || chain.contains(parent)) {
                r.error = budgetParentInconsistency(parent);
                return r;
            }
            chain.insert(parent);
            const qsizetype a = found.value();
            for (int k = 0; k < AFigureCount && k < row.figures.size(); ++k)
                sums[a][k] += row.figures.at(k);
            r.marked[a] = r.marked[a] || mark;
            parent = ARows.at(a).parent;
        }
    }
    return r;
}

namespace {

QString text(TClientDataSet& ARows, const QString& AField)
{
    TField* f = ARows.FindField(AField);
    return f ? f->AsString().trimmed() : QString();
}

} // namespace

void rollupBudget(TClientDataSet& ARows, const BudgetFigures& AFigures, const QString& AFilter)
{
    const int count = int(AFigures.size());
    QList<TField*> sources, current, previous;
    for (const BudgetFigure& f : AFigures) {
        sources << ARows.FindField(f.source);
        current << ARows.FindField(f.target);
        previous << ARows.FindField(f.target + QStringLiteral("Ant"));
    }
    TField* filter = ARows.FindField(QStringLiteral("FiltroRubro"));

    QList<BudgetRollupRow> rows;
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        BudgetRollupRow row{text(ARows, QStringLiteral("RubroId")), text(ARows, QStringLiteral("RubroPadre")),
                            text(ARows, QStringLiteral("NivelRubro")) == QLatin1String("D"),
                            text(ARows, QStringLiteral("VigenciaAnt")) == QLatin1String("S"), {}};
        for (TField* s : std::as_const(sources))
            row.figures << (s && !s->IsNull() ? s->AsCurrency() : Currency());
        rows << row;
    }
    const BudgetRollupResult r = rollupBudget(rows, count, AFilter);

    ARows.DisableControls();
    qsizetype i = 0;
    for (ARows.First(); !ARows.Eof(); ARows.Next(), ++i) {
        ARows.Edit();
        for (int k = 0; k < count; ++k) {
            if (current.at(k))
                current.at(k)->SetAsCurrency(r.current.at(i).at(k));
            if (previous.at(k))
                previous.at(k)->SetAsCurrency(r.previous.at(i).at(k));
        }
        if (filter && r.marked.at(i))
            filter->SetAsString(AFilter);
        ARows.Post();
    }
    ARows.First();
    ARows.EnableControls();
    if (!r.error.isEmpty())
        throw AppError(r.error);
}
