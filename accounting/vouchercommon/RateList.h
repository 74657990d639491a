#pragma once
// The list of tax rates a voucher line may take: the rows of the tax concepts that apply
// to the line's account and are in force on the voucher's date, latest start first, each
// entry written "19.0000 %"; the entry selected for the line; and a stored rate that is no
// longer in force kept as an extra, selected entry.
//
// Shared: the accounting voucher line editor and the treasury concept line editor.
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class TClientDataSet;

namespace RateList {

struct Row {
    QString conceptoId;
    Currency tasa;
    QDate fechaIni;
    QDate fechaFin; // invalid: open-ended
};

// The rows of a tax dataset ("ConceptoId", "TasaImpto", "FechaIni", "FechaFin"); a date
// of 0 (30/12/1899 or before) or empty is none.
std::vector<Row> rowsOf(const TClientDataSet* ds);

// True when the row applies to an account with these concepts (";3;7;"; empty: all).
bool appliesTo(const Row& row, const QString& conceptos);
// True when the row is in force on the date: started on or before it (or no start), and
// open-ended or ending after it.
bool inForce(const Row& row, const QDate& fechaDoc);

struct Request {
    QDate fechaDoc;
    QString conceptos;
    Currency rate;      // the line's rate
    bool match = false; // select the entry equal to `rate`, or add it
    bool newLine = false;
};

struct Entries {
    QStringList entries;
    int selected = -1; // -1: nothing selected
};

Entries build(std::vector<Row> rows, const Request& request);

// "19.0000 %": four decimals, "." decimal and "," thousands whatever the locale.
QString entryText(Currency rate);
// The rate an entry reads: every character but digits and "." dropped; empty reads 0.
// Raises ConversionError for what is then not a number ("1.2.3").
Currency entryRate(const QString& entry);

} // namespace RateList
