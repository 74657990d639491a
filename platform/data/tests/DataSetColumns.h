// The values of one field down a dataset, first to last, for comparing orders.
#pragma once
#include "platform/data/ClientDataSet.h"

#include <QStringList>

inline QStringList column(TClientDataSet& ds, const char* field)
{
    QStringList out;
    ds.First();
    while (!ds.Eof()) {
        out << ds.FieldByName(QLatin1String(field))->AsString();
        ds.Next();
    }
    return out;
}
