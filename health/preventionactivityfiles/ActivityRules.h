#pragma once
// The small rules of the early-detection records that hold whatever form applies them:
// the body-mass index, the cut dates of a period, the laboratory ranges, the period a
// new record copies, the name of the flat file and the lines of the import's error list.
#include <QDate>
#include <QString>

namespace ActivityRules {

// round(weight / (height² / 10000) × 100) / 100 with the height in centimetres, halves
// to even; 0 unless both are above 0 (an unreadable value counts as 0).
double bmi(double AWeight, double AHeight);
double bmiOfTexts(const QString& AWeight, const QString& AHeight);

// The year and month of a period (year × 100 + month); invalid unless the month is 1-12.
QDate periodStart(int APeriod);
// The last day of the AMonths-th month counted from the period's (1: its own month);
// invalid for a period without a valid month.
QDate cutDate(int APeriod, int AMonths);
// The calendar month before the period's (202401 gives 202312); 0 for a period without
// a valid month.
int precedingPeriod(int APeriod);

// The refusal of a date after the cut date ("" when accepted; an empty date passes).
// A record without a cut date takes every date.
QString cutDateRefusal(const QDate& ADate, const QDate& ACut);

// Creatinine: 0 and 999, otherwise 0.2 to 25. "" when accepted.
QString creatinineRefusal(const QString& AText);
// Glycated haemoglobin (4505): a whole number, 0 and 999, otherwise 5 to 20. An empty
// box passes; a value with decimals raises the whole-number conversion's ConversionError.
QString glycatedRefusal(const QString& AText);

// "SGD280RPED" + the end date as YYYYMMDD + "NI" + the tax id left-padded with "0" to 12
// (a longer one whole) + the regime code + "01".
QString fileName4505(const QDate& AFechaFin, const QString& ANit, const QString& ARegimen);

// One line of the import's error list: "CC - 123  => M".
QString errorLine(const QString& ATipoDoc, const QString& ADocumento, const QString& AMensaje);

// Both dates in the same calendar month of the same year; an empty date reads as the day
// zero of date serials (30/12/1899), so two empty dates match.
bool sameMonth(const QDate& AFechaIni, const QDate& AFechaFin);

} // namespace ActivityRules
