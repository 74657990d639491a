#pragma once
// The columns the activities' data views word alike.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace ActivityColumns {

inline const QString kMoney = QStringLiteral("#,##0.00");

inline ReportColumn col(const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

// An amount with its sum under the column.
inline ReportColumn summed(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = kMoney, .footer = ReportSummary::Sum};
}

} // namespace ActivityColumns
