#pragma once
// The growth classification of the children's records as data: for each record and
// indicator (weight for height, height for age, weight for age, body-mass index for
// age, head circumference for age) the bands in the order they are tested, each with
// its test against the reference curves (-3 .. +3 standard deviations), its band flag,
// its classification flag and their captions. A value is classed against the curve
// row of its position (the server's "Valorprm1" .. "Valorprm7"), or, when the record
// asks for a standard deviation typed by the user, against the lines -3 .. +3
// themselves (the band then gives a code for a choice group).
//
//   const GrowthTable* t = GrowthClassifier::table(GrowthRecord::UnderFive, GrowthIndicator::WeightForHeight);
//   if (const auto cuts = GrowthClassifier::cutsAt(*tbParamsGrf, "C25", talla))
//       GrowthClassifier::showBand(form, *t, GrowthClassifier::classify(*t, *cuts, peso));
//
//   // a typed standard deviation ("DE") into a choice group's code:
//   const GrowthBand* b = GrowthClassifier::band(GrowthRecord::PreventionTyped, GrowthIndicator::BmiForAge, z);
//
// Every band includes its lower cut and excludes its upper one; the top band of each
// indicator takes every value from its cut up (a value exactly on the +3 line is in it).
// Values and cuts are compared as decimals of four places, so a value typed or worked
// out exactly on a cut is on it, whatever its binary approximation.
#include <QString>

#include <array>
#include <optional>
#include <span>

class QWidget;
class TClientDataSet;

enum class GrowthIndicator : unsigned char {
    WeightForHeight,
    HeightForAge,
    WeightForAge,
    BmiForAge,
    BmiForAgeFrom5,    // 5 to 17 years, where the record tells it apart
    HeadForAge,
    BmiForGestation,   // a pregnant patient's index by gestational week
    BmiAdult,          // an adult's index against fixed bands (no curve)
};

// The records that classify growth, each with its own band tables.
enum class GrowthRecord : unsigned char {
    EarlyChildhood,    // the early-childhood and newborn care-route records
    UnderFive,         // the under-five growth and development consultation
    Childhood,         // the childhood care-route record
    Adolescent,        // the adolescent care-route record
    Nutrition,         // the nutrition, preconception and puerperium records (by age and pregnancy)
    PreventionTyped,   // the prevention visit of a child under five: standard deviations typed
    UnderFiveTyped,    // the morbidity forms' under-five visit: typed, a height of exactly -1 in no class
    Consultation,      // the admission's medical consultation (every age; Anthropometry.h)
    Preconception,     // the preconception care-route record: children's bands under 18, adult from 18
};

struct GrowthBand {
    enum Test : unsigned char {
        Below,       // value < cut
        AtMost,      // value <= cut
        Otherwise,   // every value the bands before leave
    };
    Test test;
    int cut;                   // 1 .. 7: the curve at -3, -2, -1, 0, +1, +2, +3 SD ("Valorprm1" .. 7)
    const char* flag;          // the band flag ("PTRg1"), or the choice's code ("1") of a typed table
    const char* classFlag;     // the classification flag ("ClasPTRg1"); nullptr when none
    const char* caption;       // the band's caption ("< -3")
    const char* text;          // the classification's caption ("Desnutrición Aguda Severa*")
};

struct GrowthTable {
    GrowthRecord record;
    GrowthIndicator indicator;
    std::span<const GrowthBand> bands;
};

namespace GrowthClassifier {

using Cuts = std::array<double, 7>;
// The lines a typed standard deviation is classed against.
inline constexpr Cuts kStandardDeviations{-3, -2, -1, 0, 1, 2, 3};
// The preconception record's adult bands (BmiAdult) are cut at 18.5, 25, 30, 35 and 40.
inline constexpr Cuts kPreconceptionAdultCuts{18.5, 25, 30, 35, 40, 0, 0};

// Every table of a record, in the order its form classifies them.
std::span<const GrowthTable> tables(GrowthRecord record);
// The record's table of an indicator; nullptr when the record does not class it.
const GrowthTable* table(GrowthRecord record, GrowthIndicator indicator);

// The index of the first band whose test holds (-1 when none; -1 too for a value or a
// cut that is not a finite number).
int classify(const GrowthTable& table, const Cuts& cuts, double value);
// The band of a typed standard deviation (nullptr when none, or when its band names no
// code: a value no class takes).
const GrowthBand* band(GrowthRecord record, GrowthIndicator indicator, double z);

// Every flag of the table "N", then both flags of band `index` "S" (none for -1). The
// flags are the form's check boxes of those names.
void showBand(QWidget* form, const GrowthTable& table, int index);

// The cuts of the curve row (curve code, position) of a cut-off table (fields
// "GraficaId", "ParamId", "Valorprm1" .. "Valorprm7", names in any case); the position
// must match exactly. None when the table is closed or has no such row.
std::optional<Cuts> cutsAt(TClientDataSet& rows, const QString& curve, double position);
// The cuts of the current row.
Cuts cutsOf(TClientDataSet& rows);

// The curve of an indicator for a child of so many months, as the early-childhood and
// under-five records choose it: "C02"/"C25", "T02"/"T25", "P02"/"P25",
// "I02"/"I25"/"I18" (from 60 months), "F05".
QString curveCode(GrowthIndicator indicator, double months);

} // namespace GrowthClassifier
