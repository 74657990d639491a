#pragma once
// What the morbidity module's transfusion forms share: the opening lines read as
// numbers, the keys a transfusion line is known by, and the transfusion lines' dates.
#include "health/common/TransfusionLines.h"
#include "platform/rtl/StringList.h"

#include <QDateTime>
#include <QString>

namespace morbiditytrf {

inline const QString kLibrary = QStringLiteral("MORBIDITYFORMS.BPL");
// A line of the monitor: its reservation, its component and its unit.
inline const QString kLineKeys = QStringLiteral("ReservId;ComponenTrsId;ItemId");

// An opening line as an integer: 0 when missing or not a number.
inline int paramInt(const StringList& AParams, const char* AName)
{
    return AParams.values(QString::fromLatin1(AName)).trimmed().toInt();
}

using TransfusionLines::dateSet;
using TransfusionLines::rowDate;

} // namespace morbiditytrf
