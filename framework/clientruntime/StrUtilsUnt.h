#pragma once
// Text and amount utilities: fixed-width codes, amounts in words for cheques and
// documents, tolerant parsers of what users type, small text routines.
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>

// The text padded to length with fill on the left (on the right when right); a longer
// text keeps its last length characters (its first ones when right).
QString StrZero(const QString& text, int length, QChar fill = QLatin1Char('0'), bool right = false);
// The number's decimal text padded on the left; a sign stays where it is ("00-5").
QString StrZero(qint64 number, int length, QChar fill = QLatin1Char('0'));

// The amount in upper-case Spanish / English words, rounded to cents first;
// "- o -" when negative or above 999,999,999,999.99.
QString MontoEscrito(Currency amount);
QString MontoEscrito(double amount);
QString MontoEscritoEN(Currency amount);
QString MontoEscritoEN(double amount);

// Keeps digits, "-" and "." and converts; def when that fails.
Currency ValorCurrency(const QString& text, Currency def);
double ValorDouble(const QString& text, double def);
// Keeps digits, "-" and ","; the first "," is the decimal point.
Currency ValorCurrComa(const QString& text, Currency def);
// Keeps digits only (the sign is dropped).
int ValorInteger(const QString& text, int def);
// Day 0 (1899-12-30) for blank text; otherwise parsed with the given short date
// format; an invalid date throws ConversionError.
QDateTime ValorFecha(const QString& text, const QString& dateFormat);
// Time 0 for blank text; otherwise parsed with the process's time format.
QDateTime ValorHora(const QString& text);

// Accented vowels to plain ones, "ñ"/"Ñ" kept, any other character from code 128 up
// to a blank.
QString ReplaceSChar(const QString& text);
QString LeadingZero(const QString& text);
int CountCharInString(const QString& text, QChar c);
