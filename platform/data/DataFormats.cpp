#include "platform/data/DataFormats.h"

#include "platform/rtl/Formats.h"

namespace qdata::fmt {

QString formatFloat(const QString& format, double v) { return FormatFloat(format, v); }
QString formatCurr(const QString& format, Currency v) { return FormatCurr(format, v); }
QString formatDateTime(const QString& format, const QDateTime& v) { return FormatDateTime(format, v); }
QString floatToStr(double v) { return FloatToStr(v); }
QString dateToStr(const QDateTime& v) { return DateToStr(v); }
QString timeToStr(const QDateTime& v) { return TimeToStr(v); }
QString dateTimeToStr(const QDateTime& v) { return DateTimeToStr(v); }
double strToFloat(const QString& s) { return StrToFloat(s); }
Currency strToCurr(const QString& s) { return StrToCurr(s); }
QDateTime strToDate(const QString& s) { return StrToDate(s); }
QDateTime strToTime(const QString& s) { return StrToTime(s); }
QDateTime strToDateTime(const QString& s) { return StrToDateTime(s); }

} // namespace qdata::fmt
