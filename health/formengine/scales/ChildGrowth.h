#pragma once
// The growth and development rules of the records of children under five, as pure
// functions: the child's age band and first development item, the basal rule and the
// area totals of the abbreviated development scale (EAD-1) with their labels, and the
// mother's schooling by the code her patient row carries (the growth classes are the
// GrowthClassifier's). Each record form binds them to its own controls.
//
//   const ChildGrowth::AgeBand band = ChildGrowth::ageBand(AgeMath::monthsBetween(nac, ent));
//   ChildGrowth::applyBasalRule(items, postedIndex, band.firstItem);
//   const ChildGrowth::ScaleTotals t = ChildGrowth::totals(items);
//   label->setText(ChildGrowth::classLabel(clases, "A", band.group, t.motorGruesa));
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace ChildGrowth {

// The development scale's age band of a child of so many whole months ("<1", "1 A 3",
// ..., "61 A 72") and the first item of that band; past 72 months the month count as
// text and no first item (0).
struct AgeBand {
    QString group;
    int firstItem = 0;
    bool operator==(const AgeBand&) const = default;
};
AgeBand ageBand(int months);

// One item of the scale in the scale's order: its area (the name, which begins with
// the area's letter A, B, C or D), its number and whether the child passed it.
struct ScaleItem {
    QString area;
    int item = 0;
    bool passed = false;
};

// The basal rule after the item at `posted` was answered: an item of the band's first
// number that is passed passes every earlier item of its area; an item below it makes
// the area be read from its end backwards, and the first three consecutive passes
// below the first number pass every item before them. An item above the first number
// changes nothing. Returns whether any item changed.
bool applyBasalRule(std::vector<ScaleItem>& items, size_t posted, int firstItem);

// Passed items by area letter and all together.
struct ScaleTotals {
    int motorGruesa = 0;   // A
    int motorFino = 0;     // B
    int lenguaje = 0;      // C
    int social = 0;        // D
    int total = 0;
    bool operator==(const ScaleTotals&) const = default;
};
ScaleTotals totals(std::span<const ScaleItem> items);

// A classification row of the scale ("EscalaClas"): the area letter ("T" the total),
// the age band, the score range (both ends included) and its label.
struct ClassRow {
    QString group;
    QString ageGroup;
    double low = 0;
    double high = 0;
    QString name;
};
// The label of the last row of the area and band whose range holds the score; empty
// when none does.
QString classLabel(std::span<const ClassRow> rows, const QString& group, const QString& ageGroup, double score);

// The mother's schooling by the education code of her patient row (1 "No Definido" to
// 13 "Doctorado"); no value for another code.
std::optional<QString> motherSchooling(int code);

} // namespace ChildGrowth
