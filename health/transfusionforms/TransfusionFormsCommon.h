#pragma once
// Small pieces the module's forms share: the server class, the opening lines read as
// numbers and the dates of a row.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"

#include <QDateTime>
#include <QString>

namespace transfusion {

inline const QString kServer = QStringLiteral("TTransfusiones");
inline const QString kLibrary = QStringLiteral("TRANSFUSIONFORMS.BPL");

// An opening line as an integer: 0 when missing or not a number.
inline int paramInt(const StringList& AParams, const char* AName)
{
    return AParams.values(QString::fromLatin1(AName)).trimmed().toInt();
}

// A line's start or end that has happened: a date after the zero date, and after the
// zero of the Unix seconds dates travel in (a 0 sent for "not yet").
inline bool isSet(const QDateTime& AValue)
{
    return AValue.isValid() && naive::toSerial(AValue) > 0 && AValue > naive::dateTime(1970, 1, 1);
}

// A date field of the current row; invalid when closed, missing or null.
inline QDateTime rowDate(TClientDataSet* ADataSet, const QString& AField)
{
    if (!ADataSet || !ADataSet->Active() || ADataSet->IsEmpty())
        return {};
    TField* f = ADataSet->FindField(AField);
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace transfusion
