#include "platform/data/DataFormats.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#if __has_include("platform/rtl/Formats.h")
#include "platform/rtl/Formats.h"
#define QDATA_HAVE_FORMATS 1
#endif

#include <cmath>

namespace qdata::fmt {

#ifdef QDATA_HAVE_FORMATS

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

#else

// Plain forms used only while the run-time formats are not in the tree.
QString formatFloat(const QString& format, double v)
{
    const int dot = format.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(format.size() - dot - 1);
    return QString::number(v, 'f', decimals);
}
QString formatCurr(const QString& format, Currency v) { return formatFloat(format, v.toDouble()); }
QString formatDateTime(const QString& format, const QDateTime& v)
{
    QString f = format;
    f.replace(QLatin1String("nn"), QLatin1String("mm"));
    f.replace(QLatin1String("mm/"), QLatin1String("MM/"));
    f.replace(QLatin1String("/mm"), QLatin1String("/MM"));
    return v.toString(f);
}
QString floatToStr(double v) { return QString::number(v, 'g', 15); }
QString dateToStr(const QDateTime& v) { return v.isValid() ? v.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString timeToStr(const QDateTime& v) { return v.isValid() ? v.toString(QStringLiteral("hh:mm")) : QString(); }
QString dateTimeToStr(const QDateTime& v)
{
    if (!v.isValid())
        return QString();
    return v.time() == QTime(0, 0) ? dateToStr(v) : v.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}
double strToFloat(const QString& s)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' no es un número válido").arg(s));
    return d;
}
Currency strToCurr(const QString& s) { return Currency::fromDouble(strToFloat(s)); }
static QDateTime parseWith(const QString& s, const QStringList& formats, const char* what)
{
    for (const QString& f : formats) {
        QDateTime d = QDateTime::fromString(s.trimmed(), f);
        if (d.isValid())
            return naive::fromWallClock(d);
    }
    throw ConversionError(QStringLiteral("'%1' no es %2 válida").arg(s, QLatin1String(what)));
}
QDateTime strToDate(const QString& s) { return parseWith(s, {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")}, "una fecha"); }
QDateTime strToTime(const QString& s)
{
    for (const char* f : {"hh:mm", "h:mm", "hh:mm:ss", "h:mm:ss"}) {
        const QTime t = QTime::fromString(s.trimmed(), QLatin1String(f));
        if (t.isValid())
            return naive::timeOnly(t);
    }
    throw ConversionError(QStringLiteral("'%1' no es una hora válida").arg(s));
}
QDateTime strToDateTime(const QString& s)
{
    return parseWith(s, {QStringLiteral("dd/MM/yyyy hh:mm:ss"), QStringLiteral("dd/MM/yyyy hh:mm"), QStringLiteral("dd/MM/yyyy"),
                         QStringLiteral("d/M/yyyy H:mm"), QStringLiteral("d/M/yyyy")},
                     "una fecha");
}

#endif

} // namespace qdata::fmt
