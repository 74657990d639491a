// How report values become text: the client's fixed regional formats (decimal
// point ".", thousands ",", dates "dd/mm/yyyy", times "hh:nn").
#pragma once

#include "platform/report/ReportDataSource.h"

#include <QString>
#include <QVariant>

namespace report {

// format: a number pattern ("#,##0.00", "$ #,##0", "0000"), a date pattern
// ("dd/mm/yyyy hh:nn", "mmmm yyyy") or, for booleans, "yes text;no text".
// Empty: the default text for the kind. Null values give "".
QString formatValue(const QVariant& v, const QString& format, FieldKind kind);
QString formatValue(const QVariant& v, const QString& format);  // kind from the variant

QString formatNumber(double v, const QString& pattern);
QString formatDateTime(const QDateTime& v, const QString& pattern);

}  // namespace report
