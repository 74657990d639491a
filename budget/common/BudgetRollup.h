#pragma once
// The roll-up of the execution reports by budget year: every detail item puts its
// figures into its own current-year or previous-year columns and adds them to every
// item above it (RubroPadre, at any depth). The figure pairs are data: each pair reads
// one column of the detail row and fills a target column ("TotalDEF" for the current
// year, "TotalDEFAnt" for the previous one).
//
//   rollupBudget(rows, expenseFigures(), "V")   -> sums per row, the rows marked "V"
//   rollupBudget(*tbInforme, expenseFigures(), "V")   the same on the result rows
//
// The rows are visited in the order given (the item code's). A parent found nowhere
// among the rows, or a parent chain that comes back to an item already on it, stops the
// roll-up with the report's inconsistency text; the rows visited before keep their
// sums.
#include "platform/rtl/Currency.h"

#include <QList>
#include <QString>

class TClientDataSet;

struct BudgetFigure {
    QString source;   // read on the detail row ("TotalREG")
    QString target;   // filled: target (current year) or target + "Ant" (previous year)
};
using BudgetFigures = QList<BudgetFigure>;

// Expense: ValorDEF, TotalREG, TotalPAG, TotalCEG into TotalDEF, ValorREG, ValorPAG, ValorCEG.
const BudgetFigures& expenseFigures();
// Income: the expense pairs and TotalDSP into ValorDSP (recognitions).
const BudgetFigures& incomeFigures();

// One item as the roll-up sees it; figures in the order of the pairs.
struct BudgetRollupRow {
    QString id;             // RubroId
    QString parent;         // RubroPadre ("" = a top item)
    bool detail = false;    // NivelRubro "D"
    bool previous = false;  // VigenciaAnt "S"
    QList<Currency> figures;
};

struct BudgetRollupResult {
    // Per row, per pair: the current-year and previous-year sums.
    QList<QList<Currency>> current;
    QList<QList<Currency>> previous;
    QList<bool> marked;     // FiltroRubro := the filter value
    QString error;          // "" = sound
};

// The mark rule: with "V" the current-year detail rows and their ancestors are marked,
// with "A" the previous-year ones; with "T" (or anything else) nothing is marked.
BudgetRollupResult rollupBudget(const QList<BudgetRollupRow>& ARows, int AFigureCount, const QString& AFilter);

// The text of an item whose parent chain cannot be followed.
QString budgetParentInconsistency(const QString& ARubro);

// The same on the result rows in their current order: the target columns cleared, the
// sums written, FiltroRubro set on the marked rows. Raises the inconsistency after
// writing what was summed before it. Columns the rows lack are left out.
void rollupBudget(TClientDataSet& ARows, const BudgetFigures& AFigures, const QString& AFilter);
