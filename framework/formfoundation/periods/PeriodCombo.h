#pragma once
// The drop-down of periods of accounting, inventory and payroll forms: one item per row
// of the server's period list, its text the period's name (`NombrePer`) and its value the
// period's key (`PeriodoId`), in the list's order or latest first; a list that came back
// empty shows one placeholder item of value 0. Filling never runs the combo's change
// handler: the form applies the choice itself.
//
//     PeriodCombo::fill(*cbPeriodoId, *dmLocal->tbPeriodoAC);                        // "No hay un periodo disponible"
//     PeriodCombo::fill(*cbPerIni, *dmLocal->tbPeriodo, {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}});
//     PeriodCombo::fill(*cbPeriodoId, *periodos, {.emptyText = "No hay periodos disponibles", .choose = PeriodCombo::Choose::Last});
//     call->AddParam("PeriodoId", PeriodCombo::periodoId(*cbPeriodoId));
//     acCerrar->setEnabled(PeriodCombo::hasPeriod(*cbPeriodoId));
//
// The pair of lists of a range of periods (a first period, then a last one among those
// that follow it) is PeriodRange.
#include <QString>

class QComboBox;
class TClientDataSet;

namespace PeriodCombo {

// The placeholder of an empty list.
QString noPeriodText();   // "No hay un periodo disponible"

enum class Order {
    AsListed,      // the rows from the first to the last
    LatestFirst,   // the rows from the last to the first (the server lists the latest last)
};
enum class Choose { First, Last, None };

struct Fill {
    Order order = Order::AsListed;
    QString emptyText = noPeriodText();             // "" = an empty list stays empty
    Choose choose = Choose::First;
    int firstRow = 1;                               // AsListed: the row (1-based) the items start at
    int maxEntries = 0;                             // 0 = every row
    QString textField = QStringLiteral("NombrePer");
    QString valueField = QStringLiteral("PeriodoId");
};

// Replaces the combo's items with the visible rows of `periods` (an image combo gets
// them as its items, any other combo as item data) and chooses as asked; the change
// signals are held meanwhile and the dataset's cursor is put back.
void fill(QComboBox& combo, TClientDataSet& periods, const Fill& how = {});
// The last-period list of a range that starts at `periodoId`: that period and the
// later ones, oldest first, at most maxEntries (0 = every one), whatever the dataset's
// order; the first chosen (an empty list gets how.emptyText). As fill, the change
// signals are held and the cursor is put back.
void fillFollowing(QComboBox& combo, TClientDataSet& periods, int periodoId, int maxEntries, const Fill& how = {});
// The chosen period's key; 0 when nothing or the placeholder is chosen.
int periodoId(const QComboBox& combo);
// Whether a period (not the placeholder) is chosen.
bool hasPeriod(const QComboBox& combo);
// The chosen item's text: the period's name, as the questions and messages quote it.
QString periodText(const QComboBox& combo);

} // namespace PeriodCombo
