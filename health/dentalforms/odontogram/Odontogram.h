#pragma once
// The odontogram of the dental forms: the teeth by their ISO 3950 numbers, the tooth
// picture's regions with their bit values, polygons and hit rectangles, the surface names
// by quadrant, the condition fields of a tooth row, the update operations, the COP counts
// and the O'Leary plaque index. The rows are those of the data module's tbDiente, one per
// charted tooth (DienteId), every field an integer (empty reads 0).
//
// Region bits: 1 centre, 2 top, 4 left, 8 bottom, 16 right (the five surfaces), 32 the gum
// above, 64 the gum below.
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>

class TClientDataSet;

namespace Odontogram {

// The 52 tooth numbers: 11-18, 21-28, 31-38, 41-48, 51-55, 61-65, 71-75, 81-85.
bool isTooth(int n);
const QList<int>& teeth();
// The other tooth charted at the same place of the mouth (n - 40 above 50, else n + 40).
inline int counterpart(int n) { return n > 50 ? n - 40 : n + 40; }

// The picture's size and the margin it is shown with.
inline constexpr int kWidth = 34;
inline constexpr int kHeight = 57;
inline constexpr int kMargin = 4;

struct Region {
    int bit;
    QPolygon polygon;   // painted
    QRect hit;          // found under the mouse (bounds inclusive)
};
// The seven regions in bit order.
const std::vector<Region>& regions();
const Region* region(int bit);
// The region under a point of the picture (margin already taken off): the last hit
// rectangle holding it, 0 for none. The O'Leary chart tries the five surfaces only and
// reads the centre as the four sides (30).
int hitTest(const QPoint& p, bool oleary = false);
// The region under a point of the procedure editor's picture, whose gum regions are the
// narrower bands x 7-25 above (y 0-10) and below (y 45-54) the tooth; 0 for none.
int procedureHitTest(const QPoint& p);

// The names of bits 1, 2, 4, 8, 16 for a tooth ("INCISAL" for the centre of 11-13, 21-23).
QStringList surfaceNames(int tooth);
// The names of the set surfaces, in bit order, joined by ",".
QString surfacesText(int tooth, int bits);

// Every condition field of a tooth row (Placa included), without DienteId.
std::span<const char* const> conditionFields();
// The integer of a field of the current row (0 when missing or empty).
int value(TClientDataSet& rows, const char* field);
void setValue(TClientDataSet& rows, const char* field, int v);
// True when the current row holds any condition.
bool hasCondition(TClientDataSet& rows);
// Makes the chart hold DienteId and every condition field (integers), keeping its rows and
// any other field the server sent: a chart that came without some condition would lose
// the marks made with it.
void ensureFields(TClientDataSet& rows);

// --- The COP counts and the O'Leary index ---
struct Cops {
    int sanos = 0, cariados = 0, cariadosNC = 0, obturados = 0, perdidos = 0, fracturados = 0;
    // The twelve digits: sound, non-cavitated, decayed, filled, lost and total (decayed +
    // non-cavitated + filled + sound + fractured), two digits each; all 0 without teeth.
    QString consolidado() const;
    bool operator==(const Cops&) const = default;
};
Cops cops(TClientDataSet& rows);
// The control visit's counts, one tooth in every group it belongs to: sound (Sano),
// decayed (Caries, EndodonciaInd, CoronaMala), non-cavitated (CariesNC), filled
// (Amalgama, Resina, Ionometro, CoronaBuena) and lost (Exodoncia, ExodonciaInd, ProtFija,
// ProtRemv); no fractured count.
Cops controlCops(TClientDataSet& rows);
struct Oleary {
    int tenidos = 0;      // plaque-stained surfaces
    int presentes = 0;    // surfaces examined (present teeth x 4)
    double indice = 0;    // stained over examined, as a percentage
};
// Stained surfaces from Placa (bits 2, 4, 8, 16); present teeth from the COP boxes
// (decayed + filled + fractured + sound).
Oleary oleary(TClientDataSet& rows, const Cops& counts);
// The same over a number of present teeth the caller counted (the control visit: decayed
// + non-cavitated + filled + sound).
Oleary oleary(TClientDataSet& rows, int presentTeeth);

// --- Bringing a chart up to date with procedure lines (DatoTecn1 tooth, DatoTecn2 code,
// DatoTecn3 regions): 3 amalgam, 4 and 41 resin (united), 42 cement, 9 extraction done,
// 12 root canal done; a tooth without a row gets one.
void applyProcedures(TClientDataSet& teethRows, TClientDataSet& lines);
// The procedures of a tooth among the lines, in line order: (DatoTecn2 code, DatoTecn3
// regions) of every line whose DatoTecn1 is the tooth. The lines keep their current row.
QList<std::pair<int, int>> proceduresOf(TClientDataSet& lines, int tooth);

} // namespace Odontogram
