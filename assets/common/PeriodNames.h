#pragma once
// The names of depreciation periods: a period is a month written YYYYMM ("202403") and
// is shown as "MARZO DE 2024" in the period lists, their search and the liquidation
// report.

#include <QString>

namespace AssetPeriods {

// "<MES> DE <AAAA>" for a period text of six digits whose month is 01 to 12. Any other
// text (a month 13, letters, a short text) is shown as it stands rather than named.
QString periodName(const QString& APeriodo);
// The same for the period as a number (202403).
QString periodName(qint64 APeriodo);

} // namespace AssetPeriods
