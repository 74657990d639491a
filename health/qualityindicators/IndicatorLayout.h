#pragma once
// The table of a plan's settled indicators as the result form lays it out: one line per
// indicator with up to three of its variables (name and value), the indicators in
// OrdenId order, an empty line after each run of indicators of one folder (CarpetaId),
// which separates the folders in the grid. The variables of an indicator are those of
// its IndicaId and RecId, in name order (a hash index on the two keys, never a search
// per line); a fourth and later variable of one line has no place in the table and is
// left out.
#include "platform/rtl/Currency.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class TClientDataSet;
class TFieldDef;

namespace IndicatorLayout {

inline constexpr int kMaxVariables = 3;

// One settled row of an indicator ("Indicador").
struct Indicator {
    qint64 indicaId = 0;
    qint64 recId = 0;
    qint64 ordenId = 0;
    QString carpetaId;
    QString nombreInd;
    std::optional<Currency> valorInd;
    QString unidad;
};

// One variable row ("Variables").
struct Variable {
    qint64 indicaId = 0;
    qint64 recId = 0;
    QString nombreVar;
    std::optional<Currency> valorVar;
};

struct Line {
    bool separator = false;   // the empty line after a folder
    qint64 recId = 0;
    QString nombreInd;
    std::optional<Currency> valorInd;
    QString unidad;
    QList<QPair<QString, std::optional<Currency>>> variables;   // at most three
};

QList<Line> layout(QList<Indicator> AIndicators, QList<Variable> AVariables);

// The rows of the two datasets (a missing field or a null reads as empty); an inactive
// dataset has none.
QList<Indicator> readIndicators(TClientDataSet& AIndicador);
QList<Variable> readVariables(TClientDataSet& AVariables);

// The fields of the table: RecId, NombreInd (120), ValorInd, Unidad (50), NombreVar1..3
// (50 each), ValorVar1..3.
QList<TFieldDef> tableFields();
// The lines into the table (emptied first), left on its first line.
void writeLines(const QList<Line>& ALines, TClientDataSet& ATable);

} // namespace IndicatorLayout
