#pragma once
// Whether a value holds a number (an integer or a floating type of any width): the one
// test grids, exports and report expressions share. A flag is not a number.
#include <QMetaType>
#include <QVariant>

inline bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
