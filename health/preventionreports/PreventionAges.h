#pragma once
// The ages the prevention reports show, worked out on each row as it loads: the whole
// years at the exit (FechaSal) and, at the attention (FechaAtn), the years, months and
// days and the age group.
#include <QDateTime>
#include <QString>

class TClientDataSet;

namespace PreventionAges {

// The row's age columns, as far as the row has them: EdadAA from FechaNac and FechaSal;
// EdadAA, EdadMM, EdadDD and GrupoEdad from FechaNac and FechaAtn (a birth after the
// attention gives the group "000-000" and no age). No birth date, nothing.
void computeRow(TClientDataSet& ARow);

// "%d Años %d Meses %d Dias" at AAt; empty when the birth is later.
QString ageName(const QDateTime& ABirth, const QDateTime& AAt);

} // namespace PreventionAges
