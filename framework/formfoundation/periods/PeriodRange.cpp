#include "framework/formfoundation/periods/PeriodRange.h"

#include <algorithm>

namespace PeriodRange {

int firstPeriodRow(int rowCount, int entry)
{
    return rowCount - entry;
}

int lastPeriodEntries(int rowCount, int firstRow, int maxEntries)
{
    if (firstRow < 1 || firstRow > rowCount)
        return 0;
    return std::min(maxEntries, rowCount - firstRow + 1);
}

int lastPeriodEntry(int periods, int entries)
{
    if (entries <= 0)
        return -1;
    if (periods < 2)
        return 0;
    return periods < entries ? periods - 1 : entries - 1;
}

int lastPeriodRow(int firstRow, int entry)
{
    return firstRow + entry;
}

int projectRow(int entry)
{
    return std::max(entry, 0);
}

} // namespace PeriodRange
