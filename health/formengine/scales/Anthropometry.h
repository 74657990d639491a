#pragma once
// The anthropometric classification of the medical consultation as pure functions over
// the growth classifier's tables (GrowthRecord::Consultation): the curve of each
// indicator by the patient's age in whole months (the index of a pregnant woman by her
// weeks of gestation), the index groups by age and pregnancy, and the marks of each
// indicator against the server's curve rows ("GraficaId", "ParamId", "Valorprm1" ..
// "Valorprm7"), found by exact position. A form shows the marks on its markers by name.
//
//   const Anthropometry::Patient p{.months = FEdadMM, .years = FEdadAA, .pregnant = gestante, .weeks = semanas};
//   Anthropometry::show(this, Anthropometry::classifyMeasures(tbParamsGrf, p, peso, talla, imc));
//
// Every indicator first clears its markers ("N"); without curve rows (none fetched, or
// none for the patient's sex) or without the row of its position nothing is ticked,
// not even an adult's fixed bands: a missing row gives no marker rather than a wrong one.
#include "health/formengine/scales/GrowthClassifier.h"

#include <QString>

#include <vector>

class QWidget;
class TClientDataSet;

namespace Anthropometry {

// The cuts of an adult's index: 18.5, 25, 30, 34.9 and 40.
inline constexpr GrowthClassifier::Cuts kAdultCuts{18.5, 25, 30, 34.9, 40, 0, 0};

// The curve of each indicator: below 24 months the "02" curves; from 24 "C25" and
// "P25", with "I25" and "T25" below 60 and "I18" and "T18" from 60; "F05" always; a
// pregnant woman's index "G01".
struct Curves {
    QString pesoTalla;
    QString imc;
    QString tallaEdad;
    QString pesoEdad;
    QString perimetro;
    bool operator==(const Curves&) const = default;
};
Curves curves(int months, bool pregnant);

// The index group a patient sees: a pregnant woman the pregnancy classes only; else by
// whole years, under 5, 5 to 17, or adult.
enum class BmiGroup : unsigned char { Pregnant, UnderFive, FiveTo17, Adult };
BmiGroup bmiGroup(int years, bool pregnant);

struct Patient {
    int months = 0;       // whole months at admission (the curves' age)
    int years = 0;        // whole years (the index groups)
    bool pregnant = false;
    double weeks = 0;     // weeks of gestation: the pregnancy curve's position
};

// One indicator's outcome: its band table and the band ticked (-1: every marker "N").
struct Mark {
    const GrowthTable* table = nullptr;
    int band = -1;
    // The classification's caption ("" when nothing is ticked).
    QString text() const;
};
using Marks = std::vector<Mark>;

// Weight for height (value the weight at the height), the index (the four index groups,
// the adult bands for a patient of 18 or more who is not pregnant), height for age and
// weight for age (at the months), in that order.
Marks classifyMeasures(TClientDataSet* ACurves, const Patient& APatient, double APeso, double ATalla, double AImc);
// Head circumference for age ("F05" at the months).
Marks classifyHead(TClientDataSet* ACurves, const Patient& APatient, double APerimetro);

// Every marker of each table "N", then both markers of its band "S".
void show(QWidget* AForm, const Marks& AMarks);

} // namespace Anthropometry
