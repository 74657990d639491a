#pragma once
// Number and date formatting fixed for the whole process: decimal ".", thousands ",",
// dates "dd/mm/yyyy", times "hh:nn", Spanish month and day names. Nothing here reads
// the C locale or the workstation's regional settings, so every module formats and
// parses alike on any machine. Format strings follow the original platform's syntax.
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct FormatSettings {
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandSeparator = QLatin1Char(',');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longDateFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    QString shortTimeFormat = QStringLiteral("hh:nn");
    QString longTimeFormat = QStringLiteral("hh:nn");
    QString timeAMString = QStringLiteral("a.m.");
    QString timePMString = QStringLiteral("p.m.");
    // Twelve names each, January first; day names start on Sunday.
    QStringList shortMonthNames;
    QStringList longMonthNames;
    QStringList shortDayNames;
    QStringList longDayNames;
    // Two-digit years fall within this many years before the current one.
    int twoDigitYearCenturyWindow = 50;

    // The process's fixed regional settings (Spanish, Mexico, with the overrides above).
    static FormatSettings defaults();
};

// The settings in force (a copy: safe from any thread).
FormatSettings formatSettings();
void setFormatSettings(const FormatSettings& settings);

// Sections "positive;negative;zero"; placeholders 0 and #, "." decimal point, ","
// thousands, E+00 exponent, '..' and ".." literals, anything else (% included) literal.
QString FormatFloat(const QString& format, double value);
QString FormatCurr(const QString& format, Currency value);
// Tokens d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h), yy yyyy,
// h hh n nn s ss z zzz, t tt, c, am/pm a/p ampm, "/" ":", quoted literals.
QString FormatDateTime(const QString& format, const QDateTime& value);

QString FloatToStr(double value);
// A number as a user types it, in the plain form the parsers read: blanks dropped; a comma
// is the decimal point when it is the only separator ("2,5"); commas grouping thousands
// before a decimal point are dropped ("1,234.50"). Any other text is returned as it is.
QString TypedNumberText(const QString& text);
QString CurrToStrF(Currency value, int decimals, bool thousands = false);
QString DateToStr(const QDateTime& value);
QString TimeToStr(const QDateTime& value);
// The date, followed by the time when it is not midnight: "01/03/2024 08:05".
QString DateTimeToStr(const QDateTime& value);

// Parsers with the process formats; they throw ConversionError with a Spanish text.
double StrToFloat(const QString& text);
bool TryStrToFloat(const QString& text, double& value);
Currency StrToCurr(const QString& text);
bool TryStrToCurr(const QString& text, Currency& value);
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int def);
qint64 StrToInt64(const QString& text);
QDateTime StrToDate(const QString& text);
QDateTime StrToTime(const QString& text);
QDateTime StrToDateTime(const QString& text);
bool TryStrToDate(const QString& text, QDateTime& value);
bool TryStrToDateTime(const QString& text, QDateTime& value);
// Parses a date with the given short date format ("dd/mm/yyyy", "yyyy-mm-dd", ...).
bool TryStrToDateFmt(const QString& text, const QString& shortDateFormat, QDateTime& value);
