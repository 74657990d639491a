#pragma once
// Small pieces the module's forms share: the server class, the opening lines read as
// numbers and the dates of a row.
#include "health/common/TransfusionLines.h"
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

// A line's start or end that has happened, and a date field of the current row.
inline bool isSet(const QDateTime& AValue) { return TransfusionLines::dateSet(AValue); }
inline QDateTime rowDate(TClientDataSet* ADataSet, const QString& AField) { return TransfusionLines::rowDate(ADataSet, AField); }

// Gives a closed dataset the fields of a requested component line (ComponentId,
// CodigoCmpt, NombreParm, Cantidad, VelcInfusion, IsoGrupo), empty; an open one keeps its own.
inline void componentLineFields(TClientDataSet& ALines)
{
    if (ALines.Active())
        return;
    ALines.FieldDefs().Clear();
    ALines.FieldDefs().Add(QStringLiteral("ComponentId"), ftInteger);
    ALines.FieldDefs().Add(QStringLiteral("CodigoCmpt"), ftString, 10);
    ALines.FieldDefs().Add(QStringLiteral("NombreParm"), ftString, 120);
    ALines.FieldDefs().Add(QStringLiteral("Cantidad"), ftString, 20);
    ALines.FieldDefs().Add(QStringLiteral("VelcInfusion"), ftString, 60);
    ALines.FieldDefs().Add(QStringLiteral("IsoGrupo"), ftString, 2);
    ALines.CreateDataSet();
}

} // namespace transfusion
