#include "platform/report/ReportFormat.h"

#include "platform/rtl/Formats.h"

#include <QDateTime>

#include <cmath>

namespace report {

namespace {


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

// The client's own number and date formats, so a report prints a value as the
// form that shows it does.
QString formatNumber(double v, const QString& pattern) {
    return pattern.isEmpty() ? FloatToStr(v) : FormatFloat(pattern, v);
}

QString formatDateTime(const QDateTime& v, const QString& pattern) {
    return FormatDateTime(pattern, v);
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
