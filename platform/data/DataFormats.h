#pragma once
// The process formats as the dataset uses them (text of values, display formats,
// parsing of assigned text). Goes through platform/rtl/Formats.h.
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>

namespace qdata::fmt {

QString formatFloat(const QString& format, double v);
QString formatCurr(const QString& format, Currency v);
QString formatDateTime(const QString& format, const QDateTime& v);
QString floatToStr(double v);
QString dateToStr(const QDateTime& v);
QString timeToStr(const QDateTime& v);
QString dateTimeToStr(const QDateTime& v);
// Parsers raise ConversionError.
double strToFloat(const QString& s);
Currency strToCurr(const QString& s);
QDateTime strToDate(const QString& s);
QDateTime strToTime(const QString& s);
QDateTime strToDateTime(const QString& s);

} // namespace qdata::fmt
