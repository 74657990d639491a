#pragma once
// The arithmetic of the medication sheet and of the dose dialog, apart from any form:
// the nursing day runs from 07:00 to 06:59 of the next day, so a dose belongs to one
// hour column of one day's sheet; the mark a dose leaves there; the dose time proposed
// by a click on an hour; the admission's start as the sheet compares it; the next dose.
// Quantities are exact decimals and times whole minutes.
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

class TClientDataSet;

namespace MedicationSheet {

// The first hour of the nursing day: hours below it belong to the previous day's sheet.
inline constexpr int kFirstHour = 7;

// The hour column (0-23) a dose given at ADose takes on the sheet of ASheetDay, or -1
// when the dose is not on that sheet.
int hourColumn(const QDateTime& ADose, const QDate& ASheetDay);

// The mark a dose leaves: "X" (suspended: the quantity rounded to a whole number, halves
// to even, is below 1), else "O" (given).
QString doseMark(Currency ACantidadAdm);
inline const QString kMarkSuspended = QStringLiteral("X");
inline const QString kMarkGiven = QStringLiteral("O");

// The hours of the sheet's columns, in their order: 07 ... 23, 00 ... 06.
int columnHour(int AColumn);

// The dose time of a click on hour AHour of the sheet of ASheetDay.
QDateTime hourDoseTime(const QDate& ASheetDay, int AHour);

// The admission's start as a dose time is compared with it: its day at its whole hour.
QDateTime admissionStart(const QDateTime& AHoraEnt);
// Whether a dose at ADose may be recorded for an admission that started at AHoraEnt.
bool doseAfterAdmission(const QDateTime& ADose, const QDateTime& AHoraEnt);

// The next dose at AHour o'clock: on the day of the administration, or the next day
// when the administration is later than that.
QDateTime nextDose(const QDateTime& AAdministration, int AHour);

// A requested quantity as a whole number (halves to even, as the integer field takes it).
int wholeQuantity(Currency ACantidad);

// Draws the sheet of ASheetDay on the order lines: for each line the hour fields
// DatoHor0..DatoHor23 get the mark of the last dose of that hour (doses read in their
// order, each finding its line by NovedadId and ItemId; doses of no line are skipped),
// "Suspender" gets "x" on an active line ("AC"), and "Atencion" the text AAtencion gives
// for the line's plan (left as it is when that text is empty). Every line is posted.
// The lines' and doses' current rows move; the caller puts them back.
void fillSheet(TClientDataSet& ALineas, TClientDataSet& ADosis, const QDate& ASheetDay,
               const std::function<QString(int ANovedadId)>& AAtencion);

} // namespace MedicationSheet
