#pragma once
// The rules the help desk's board paints and moves requests by: the highlight mark's
// next value, the style of a request row, and when a request being attended has waited
// too long for progress (the customer's ticket cell turns orange).
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace SupportBoard {

// The board's highlight pictures; a mark is one of their numbers, -1 for none.
inline constexpr int kHighlightImages = 5;

// The mark after ACurrent: one more (none read counts as 0), back to -1 once past the
// last picture: -1, 0, 1, 2, 3, 4, -1, and a request never marked goes to 1.
int nextDestacado(const QVariant& ACurrent);

// The style of every cell of a request row ("" for none): "StateAN" for a voided
// request, "StateCE" for a closed one, and "StateSU" over either while its work log is
// open.
QString rowStyle(const QString& AEstado, const QString& ABitacora);

// Days a request of that type may wait for progress (0: no limit).
int overdueDays(int ATipoSolId);

// Whether the ticket cell of a request shows it overdue: attended ("AC"), its type has a
// limit, and more than that many days have gone by since its last progress (its capture
// when it has none).
bool ticketOverdue(const QString& AEstado, int ATipoSolId, const QDateTime& AFechaNov, const QDateTime& AFechaIng,
                   const QDateTime& ANow);

} // namespace SupportBoard
