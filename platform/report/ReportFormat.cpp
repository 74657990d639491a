#include "platform/report/ReportFormat.h"

#include <QDateTime>

#include <cmath>

namespace report {

namespace {

const char* const kMonths[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                               "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMonthsShort[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                    "jul", "ago", "sep", "oct", "nov", "dic"};
const char* const kDays[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
const char* const kDaysShort[] = {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};

QString groupThousands(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

QString plainNumber(double v) {
    if (std::isnan(v) || std::isinf(v))
        return QString::number(v);
    QString s = QString::number(v, 'f', 15 - std::max(0, int(std::floor(std::log10(std::fabs(v) + 1)))));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

FieldKind kindOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldKind::Number;
    case QMetaType::QDate:
        return FieldKind::Date;
    case QMetaType::QDateTime:
        return FieldKind::DateTime;
    case QMetaType::QTime:
        return FieldKind::Time;
    case QMetaType::Bool:
        return FieldKind::Boolean;
    case QMetaType::QByteArray:
        return FieldKind::Blob;
    default:
        return FieldKind::Text;
    }
}

QDateTime toDateTime(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime(), Qt::UTC);
    return v.toDateTime();
}

}  // namespace

QString formatNumber(double v, const QString& pattern) {
    if (pattern.isEmpty())
        return plainNumber(v);
    // Sections "positive;negative;zero" as the client's number formats have them.
    const QStringList sections = pattern.split(QLatin1Char(';'));
    QString pat = sections[0];
    bool negSection = false;
    if (v < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        pat = sections[1];
        negSection = true;
    }
    if (v == 0 && sections.size() > 2 && !sections[2].isEmpty())
        pat = sections[2];
    // The digits part runs from the first '#', '0' or ',' to the last '0' or '#'.
    int start = -1, end = -1;
    for (int i = 0; i < pat.size(); ++i) {
        const QChar c = pat[i];
        if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            if (start < 0)
                start = i;
            end = i;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && start >= 0) {
            end = i;
        }
    }
    if (start < 0)
        return pat;
    const QString prefix = pat.left(start);
    const QString suffix = pat.mid(end + 1);
    const QString digits = pat.mid(start, end - start + 1);
    const int dot = digits.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? digits : digits.left(dot);
    const QString fracPart = dot < 0 ? QString() : digits.mid(dot + 1);
    const bool thousands = intPart.contains(QLatin1Char(','));
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const int minFrac = int(fracPart.count(QLatin1Char('0')));
    const int maxFrac = minFrac + int(fracPart.count(QLatin1Char('#')));

    const double a = std::fabs(v);
    // Round half away from zero, like the client's currency and number formats.
    const double scale = std::pow(10.0, maxFrac);
    const double rounded = std::floor(a * scale + 0.5 + 1e-9) / scale;
    QString s = QString::number(rounded, 'f', maxFrac);
    QString ip = s, fp;
    if (const int d = s.indexOf(QLatin1Char('.')); d >= 0) {
        ip = s.left(d);
        fp = s.mid(d + 1);
    }
    while (fp.size() > minFrac && fp.endsWith(QLatin1Char('0')))
        fp.chop(1);
    if (ip == QLatin1String("0") && minInt == 0)
        ip.clear();
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (thousands)
        ip = groupThousands(ip);
    QString body = ip;
    if (!fp.isEmpty())
        body += QLatin1Char('.') + fp;
    if (body.isEmpty())
        body = QStringLiteral("0");
    const bool isNegative = v < 0 && rounded != 0;
    const QString sign = isNegative && !negSection ? QStringLiteral("-") : QString();
    auto unquote = [](QString t) { return t.remove(QLatin1Char('"')).remove(QLatin1Char('\'')); };
    return sign + unquote(prefix) + body + unquote(suffix);
}

QString formatDateTime(const QDateTime& v, const QString& pattern) {
    const QDate d = v.date();
    const QTime t = v.time();
    QString out;
    bool afterHour = false;
    int i = 0;
    const int n = pattern.size();
    auto run = [&](QChar c) {
        int k = 0;
        while (i + k < n && pattern[i + k].toLower() == c)
            ++k;
        return k;
    };
    while (i < n) {
        const QChar c = pattern[i].toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int close = pattern.indexOf(pattern[i], i + 1);
            const int stop = close < 0 ? n : close;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        int k = 0;
        if (c == QLatin1Char('d')) {
            k = run(c);
            if (k == 1)
                out += QString::number(d.day());
            else if (k == 2)
                out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
            else if (k == 3)
                out += QString::fromUtf8(kDaysShort[d.dayOfWeek() - 1]);
            else
                out += QString::fromUtf8(kDays[d.dayOfWeek() - 1]);
        } else if (c == QLatin1Char('m')) {
            k = run(c);
            if (afterHour && k <= 2) {
                out += k == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
            } else if (k == 1) {
                out += QString::number(d.month());
            } else if (k == 2) {
                out += QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
            } else if (k == 3) {
                out += QString::fromUtf8(kMonthsShort[d.month() - 1]);
            } else {
                out += QString::fromUtf8(kMonths[d.month() - 1]);
            }
            afterHour = false;
        } else if (c == QLatin1Char('y')) {
            k = run(c);
            out += k <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) : QString::number(d.year());
        } else if (c == QLatin1Char('h')) {
            k = run(c);
            out += k == 1 ? QString::number(t.hour()) : QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0'));
            afterHour = true;
            i += k;
            continue;
        } else if (c == QLatin1Char('n')) {
            k = run(c);
            out += k == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
        } else if (c == QLatin1Char('s')) {
            k = run(c);
            out += k == 1 ? QString::number(t.second()) : QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0'));
        } else if (c == QLatin1Char('/')) {
            out += QLatin1Char('/');
            k = 1;
        } else if (c == QLatin1Char(':')) {
            out += QLatin1Char(':');
            k = 1;
            i += k;
            continue;  // "hh:mm": minutes follow the colon
        } else {
            out += pattern[i];
            k = 1;
        }
        i += k;
        if (c != QLatin1Char(' '))
            afterHour = false;
    }
    return out;
}

QString formatValue(const QVariant& v, const QString& format) {
    return formatValue(v, format, kindOf(v));
}

QString formatValue(const QVariant& v, const QString& format, FieldKind kind) {
    if (!v.isValid() || v.isNull())
        return {};
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Number:
    case FieldKind::Currency: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            return v.toString();
        if (format.isEmpty() && kind == FieldKind::Integer)
            return QString::number(v.toLongLong());
        return formatNumber(d, format);
    }
    case FieldKind::Date:
        return formatDateTime(toDateTime(v), format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format);
    case FieldKind::DateTime: {
        const QDateTime dt = toDateTime(v);
        if (!format.isEmpty())
            return formatDateTime(dt, format);
        // Like the client's date-time text: the time only when there is one.
        return formatDateTime(dt, dt.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                            : QStringLiteral("dd/mm/yyyy hh:nn"));
    }
    case FieldKind::Time:
        return formatDateTime(toDateTime(v), format.isEmpty() ? QStringLiteral("hh:nn") : format);
    case FieldKind::Boolean: {
        const QStringList yn = format.split(QLatin1Char(';'));
        if (yn.size() == 2)
            return v.toBool() ? yn[0] : yn[1];
        return v.toBool() ? QStringLiteral("Sí") : QStringLiteral("No");
    }
    case FieldKind::Blob:
        return {};
    case FieldKind::Text:
        break;
    }
    // A text value with a number format (e.g. a code printed "0000") is formatted
    // when it reads as a number.
    if (!format.isEmpty()) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        if (ok)
            return formatNumber(d, format);
    }
    return v.toString();
}

}  // namespace report
