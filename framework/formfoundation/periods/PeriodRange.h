#pragma once
// The period range of the balance forms, by row numbers of the company's period list
// (1-based, in the server's order, latest last): the first-period list shows the rows
// from the last to the first, the last-period list the chosen first period and those
// that follow it, at most kMaxPeriods entries.
namespace PeriodRange {

constexpr int kMaxPeriods = 14;

// The period row of entry `entry` of the first-period list (0 = the last row).
int firstPeriodRow(int rowCount, int entry);
// How many entries the last-period list holds when the range starts at `firstRow`.
int lastPeriodEntries(int rowCount, int firstRow, int maxEntries = kMaxPeriods);
// The entry chosen in a rebuilt last-period list of `entries` entries for a range of
// `periods` periods: the same number of periods when enough follow, else the last
// entry; -1 for an empty list.
int lastPeriodEntry(int periods, int entries);
// The period row of entry `entry` of the last-period list.
int lastPeriodRow(int firstRow, int entry);
// The project row of entry `entry` of the project list (its entry 0 is every
// project: row 0, project id 0).
int projectRow(int entry);

} // namespace PeriodRange
