#pragma once
// Colours kept as stored colour numbers (designs, settings, saved layouts): the low byte
// is red, then green, then blue ($FF0000 is blue, $0000FF red).
#include <QColor>

inline QColor colorFromTColor(quint32 AValue)
{
    return QColor(int(AValue & 0xFF), int((AValue >> 8) & 0xFF), int((AValue >> 16) & 0xFF));
}
