#pragma once
// The dose calculator of an order line: from the dose the professional orders, its unit,
// every how many hours or days, for how many days and by which route, the quantity the
// pharmacy dispenses and the dosage text that opens the prescription
// ("1 TAB CADA 8 HORAS POR 5 DIAS VÍA ORAL"). Plain arithmetic on exact decimals: the
// order capture, the line editor and the printed orders share it.
#include "platform/rtl/Currency.h"

#include <QString>

struct DoseInput {
    Currency dose;          // Dosis
    QString unit;           // UnidadVta: the unit the dose is given in
    QString unitInv;        // UnidadInv: the product's inventory unit
    Currency frequency;     // Frecuencia
    QString frequencyUnit;  // UndFrec: "D" days, anything else hours
    Currency duration;      // Duracion, in days
    QString route;          // viaAdmon
};

struct DoseResult {
    // The dose is in the inventory unit: the quantity follows from the dose; otherwise
    // the quantity is 1 and the user types the pharmacy's quantity.
    bool sameUnits = true;
    Currency quantity;
    QString text;           // the dosage text (empty when nothing was given)
};

namespace DoseCalculator {

// Quantity = dose × (24 per hour or 1 per day) ÷ frequency × duration, rounded to a
// whole number with exact halves to the even neighbour, when the three are above zero;
// otherwise the dose itself (0 when the dose is not above zero). A frequency of 0 never
// divides.
DoseResult calculate(const DoseInput& AInput);

// The dosage text alone: "<dose> <unit>", " CADA <n> HORA(S)|DÍA(S)", " POR <n> DIA(S)",
// " VÍA <route>", each part only when given. Numbers in general format.
QString dosageText(const DoseInput& AInput);

// The description with its first line replaced by AFirstLine (a line added when the
// description is empty); the other lines are kept as they are.
QString withFirstLine(const QString& ADescription, const QString& AFirstLine);

// A number as the dosage text writes it: no trailing zeros, the locale's decimal separator.
QString number(Currency AValue);

} // namespace DoseCalculator
