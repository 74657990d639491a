// The books choice (names by the session, the remembered index kept within the list)
// and the period range rules of the balance forms.
#include "accounting/common/BooksChoice.h"
#include "accounting/common/PeriodRange.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

void sessionSistema(TdmBase& dm, const QVariant& sistema, bool withColumn = true)
{
    TClientDataSet* s = dm.tbSession;
    s->Close();
    s->FieldDefs().Clear();
    s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    if (withColumn)
        s->FieldDefs().Add(QStringLiteral("Sistema"), ftString, 1);
    s->CreateDataSet();
    s->AppendRecord(withColumn ? QVariantList{1, sistema} : QVariantList{1});
}

TEST(BooksChoice, TheSessionNamesTheBooks)
{
    const struct {
        bool column;
        const char* sistema;
        QStringList items;
    } cases[] = {
        {false, "", {"PCGA", "NIIF"}},
        {true, "S", {"PCGA", "NIIF"}},
        {true, "", {"PCGA", "NIIF"}},
        {true, "N", {"NIIF", "FISCAL"}},
    };
    for (const auto& c : cases) {
        TdmBase dm;
        sessionSistema(dm, QString::fromLatin1(c.sistema), c.column);
        EXPECT_EQ(BooksChoice::items(&dm), c.items) << c.sistema;
        EXPECT_EQ(BooksChoice::fiscalNames(&dm), c.items.first() == QLatin1String("NIIF")) << c.sistema;
    }
    EXPECT_EQ(BooksChoice::items(nullptr), (QStringList{"PCGA", "NIIF"}));
}

TEST(BooksChoice, TheRememberedIndexStaysWithinTheList)
{
    QStandardPaths::setTestModeEnabled(true);
    const struct {
        const char* saved;
        int index;
    } cases[] = {{"", 0}, {"1", 1}, {"5", 1}, {"x", 0}, {"-3", 0}, {" 0 ", 0}};
    for (const auto& c : cases) {
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QString::fromLatin1(c.saved));
        EXPECT_EQ(BooksChoice::remembered(2), c.index) << c.saved;
    }
    BooksChoice::remember(1);
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), QStringLiteral("1"));
    EXPECT_EQ(BooksChoice::remembered(0), 0);
}

TEST(PeriodRange, TheFirstPeriodListRunsFromTheLastRow)
{
    // Entry k of the first-period list is row (count - k).
    const struct {
        int rows, entry, row;
    } cases[] = {{12, 0, 12}, {12, 11, 1}, {1, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PeriodRange::firstPeriodRow(c.rows, c.entry), c.row) << c.rows << "/" << c.entry;
}

TEST(PeriodRange, TheLastPeriodListAndTheRangeKeptOrCut)
{
    const struct {
        int rows, firstRow, periods;
        int entries, entry, lastRow;
    } cases[] = {
        // The latest period leaves one entry, whatever range was chosen before.
        {12, 12, 3, 1, 0, 12},
        // Enough periods follow: the range keeps its length.
        {12, 5, 3, 8, 2, 7},
        {12, 10, 3, 3, 2, 12},
        // Too few follow: the range is cut to the last period.
        {12, 11, 3, 2, 1, 12},
        // At most fourteen entries.
        {30, 1, 20, 14, 13, 14},
        {30, 1, 1, 14, 0, 1},
        // A single period.
        {12, 1, 0, 12, 0, 1},
    };
    for (const auto& c : cases) {
        const int entries = PeriodRange::lastPeriodEntries(c.rows, c.firstRow);
        EXPECT_EQ(entries, c.entries) << c.rows << "/" << c.firstRow;
        const int entry = PeriodRange::lastPeriodEntry(c.periods, entries);
        EXPECT_EQ(entry, c.entry) << c.rows << "/" << c.firstRow << "/" << c.periods;
        EXPECT_EQ(PeriodRange::lastPeriodRow(c.firstRow, entry), c.lastRow);
    }
    // No periods: no list, no entry.
    EXPECT_EQ(PeriodRange::lastPeriodEntries(0, 0), 0);
    EXPECT_EQ(PeriodRange::lastPeriodEntry(3, 0), -1);
}

TEST(PeriodRange, EntryZeroOfTheProjectListIsEveryProject)
{
    EXPECT_EQ(PeriodRange::projectRow(0), 0);
    EXPECT_EQ(PeriodRange::projectRow(2), 2);
    EXPECT_EQ(PeriodRange::projectRow(-1), 0);
}

} // namespace
