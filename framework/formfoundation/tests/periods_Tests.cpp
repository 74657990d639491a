// Accounting periods (YYYYMM, month 13 the closing period), the period drop-down and the
// range rules of the period lists.
#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "framework/formfoundation/periods/PeriodRange.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(AccountingPeriod, EveryMonthAndTheClosingPeriodAcrossYearEnds)
{
    const struct {
        int id;
        QDate first, last;
        const char* text;
        int calendarMonth;
    } cases[] = {
        {202301, QDate(2023, 1, 1), QDate(2023, 1, 31), "202301", 1},
        {202302, QDate(2023, 2, 1), QDate(2023, 2, 28), "202302", 2},
        {202402, QDate(2024, 2, 1), QDate(2024, 2, 29), "202402", 2},   // leap year
        {190002, QDate(1900, 2, 1), QDate(1900, 2, 28), "190002", 2},   // no leap year
        {202403, QDate(2024, 3, 1), QDate(2024, 3, 31), "202403", 3},
        {202404, QDate(2024, 4, 1), QDate(2024, 4, 30), "202404", 4},
        {202405, QDate(2024, 5, 1), QDate(2024, 5, 31), "202405", 5},
        {202406, QDate(2024, 6, 1), QDate(2024, 6, 30), "202406", 6},
        {202407, QDate(2024, 7, 1), QDate(2024, 7, 31), "202407", 7},
        {202408, QDate(2024, 8, 1), QDate(2024, 8, 31), "202408", 8},
        {202409, QDate(2024, 9, 1), QDate(2024, 9, 30), "202409", 9},
        {202410, QDate(2024, 10, 1), QDate(2024, 10, 31), "202410", 10},
        {202411, QDate(2024, 11, 1), QDate(2024, 11, 30), "202411", 11},
        {202412, QDate(2024, 12, 1), QDate(2024, 12, 31), "202412", 12},
        // The closing period is 31 December alone, and reads as December in whole months.
        {202413, QDate(2024, 12, 31), QDate(2024, 12, 31), "202413", 12},
        {202501, QDate(2025, 1, 1), QDate(2025, 1, 31), "202501", 1},
    };
    for (const auto& c : cases) {
        const AccountingPeriod p = AccountingPeriod::fromId(c.id);
        ASSERT_TRUE(p.isValid()) << c.id;
        EXPECT_EQ(p.id(), c.id);
        EXPECT_EQ(p.text(), QLatin1String(c.text));
        EXPECT_EQ(p.firstDay(), c.first) << c.id;
        EXPECT_EQ(p.lastDay(), c.last) << c.id;
        EXPECT_EQ(p.isClosing(), c.id % 100 == 13) << c.id;
        EXPECT_EQ(p.yearStart(), QDate(c.id / 100, 1, 1));
        const auto [ini, fin] = p.calendarRange();
        EXPECT_EQ(ini, QDate(c.id / 100, c.calendarMonth, 1)) << c.id;
        EXPECT_EQ(fin.month(), c.calendarMonth);
        EXPECT_EQ(fin.day(), ini.daysInMonth());
        EXPECT_EQ(*AccountingPeriod::parse(QString::fromLatin1(c.text)), p);
        EXPECT_EQ(AccountingPeriod(c.id / 100, c.id % 100), p);
    }
    EXPECT_LT(AccountingPeriod::fromId(202412), AccountingPeriod::fromId(202413));
    EXPECT_LT(AccountingPeriod::fromId(202413), AccountingPeriod::fromId(202501));
}

TEST(AccountingPeriod, TheLastPeriodOfARangeEndingOn31DecemberIsTheClosingOne)
{
    const struct {
        QDate date;
        int ofDate, endingOn;
    } cases[] = {
        {QDate(2024, 12, 31), 202412, 202413},
        {QDate(2024, 12, 30), 202412, 202412},
        {QDate(2025, 1, 1), 202501, 202501},
        {QDate(2024, 2, 29), 202402, 202402},
        {QDate(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccountingPeriod::ofDate(c.date).id(), c.ofDate) << c.date.toString().toStdString();
        EXPECT_EQ(AccountingPeriod::endingOn(c.date).id(), c.endingOn) << c.date.toString().toStdString();
    }
}

TEST(AccountingPeriod, BadCodesAndTextsAreNoPeriod)
{
    for (int id : {0, -202401, 202400, 202414, 202499, 99, 1000000})
        EXPECT_FALSE(AccountingPeriod::fromId(id).isValid()) << id;
    EXPECT_FALSE(AccountingPeriod(2024, 0).isValid());
    EXPECT_FALSE(AccountingPeriod(0, 5).isValid());
    EXPECT_TRUE(AccountingPeriod().text().isEmpty());
    EXPECT_TRUE(AccountingPeriod().firstDay().isNull());

    for (const char* text : {"", "2024", "20241", "2024013", "202400", "202414", "2024-3", "2024 3", "abcdef",
                             "+20241", "20240a", "２０２４０１", "000000"}) {
        EXPECT_FALSE(AccountingPeriod::parse(QString::fromUtf8(text)).has_value()) << text;
        try {
            AccountingPeriod::fromText(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), AccountingPeriod::badTextMessage());
        }
    }
    // Blanks around the code are the typing's, not the period's.
    EXPECT_EQ(AccountingPeriod::fromText(QStringLiteral(" 202413 ")).id(), 202413);
}

// A period list as the server sends it, oldest first.
void periods(TClientDataSet& ds, const QList<std::pair<int, QString>>& rows)
{
    ds.Close();
    ds.FieldDefs().Clear();
    ds.FieldDefs().Add(QStringLiteral("PeriodoId"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NombrePer"), ftString, 20);
    ds.CreateDataSet();
    for (const auto& [id, name] : rows)
        ds.AppendRecord({id, name});
    ds.First();
}

QStringList texts(const QComboBox& c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

TEST(PeriodCombo, FillsInEitherOrderWithAPlaceholderForAnEmptyList)
{
    TClientDataSet ds;
    periods(ds, {{202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}, {202403, "MARZO 2024"}});
    ds.SetRecNo(2);
    ImageComboBox image(nullptr, QStringLiteral("cbPeriodoId"));
    QComboBox plain;
    bool changed = false;
    image.OnChange = [&changed] { changed = true; };
    QSignalSpy imageSpy(&image, &QComboBox::currentIndexChanged);
    QSignalSpy plainSpy(&plain, &QComboBox::currentIndexChanged);

    const struct {
        const char* what;
        PeriodCombo::Fill how;
        QStringList items;
        int id;
    } cases[] = {
        {"as listed", {}, {"ENERO 2024", "FEBRERO 2024", "MARZO 2024"}, 202401},
        {"latest first", {.order = PeriodCombo::Order::LatestFirst}, {"MARZO 2024", "FEBRERO 2024", "ENERO 2024"}, 202403},
        {"last chosen", {.choose = PeriodCombo::Choose::Last}, {"ENERO 2024", "FEBRERO 2024", "MARZO 2024"}, 202403},
        {"from a row, at most two", {.firstRow = 2, .maxEntries = 2}, {"FEBRERO 2024", "MARZO 2024"}, 202402},
        {"none chosen", {.choose = PeriodCombo::Choose::None}, {"ENERO 2024", "FEBRERO 2024", "MARZO 2024"}, 0},
    };
    for (const auto& c : cases) {
        for (QComboBox* combo : {static_cast<QComboBox*>(&image), &plain}) {
            PeriodCombo::fill(*combo, ds, c.how);
            EXPECT_EQ(texts(*combo), c.items) << c.what;
            EXPECT_EQ(PeriodCombo::periodoId(*combo), c.id) << c.what;
            EXPECT_EQ(PeriodCombo::hasPeriod(*combo), c.id != 0) << c.what;
        }
        EXPECT_EQ(ds.RecNo(), 2) << c.what;   // the cursor is back where it was
    }
    // The form applies the choice itself: filling ran no change handler.
    EXPECT_FALSE(changed);
    EXPECT_EQ(imageSpy.count(), 0);
    EXPECT_EQ(plainSpy.count(), 0);
    EXPECT_EQ(image.Items().Count(), 3);

    // An empty list: the placeholder of value 0, or nothing at all.
    periods(ds, {});
    PeriodCombo::fill(image, ds);
    EXPECT_EQ(texts(image), QStringList{"No hay un periodo disponible"});
    EXPECT_EQ(PeriodCombo::periodText(image), QStringLiteral("No hay un periodo disponible"));
    EXPECT_EQ(PeriodCombo::periodoId(image), 0);
    EXPECT_FALSE(PeriodCombo::hasPeriod(image));
    PeriodCombo::fill(plain, ds, {.emptyText = QStringLiteral("No hay periodos disponibles")});
    EXPECT_EQ(texts(plain), QStringList{"No hay periodos disponibles"});
    PeriodCombo::fill(plain, ds, {.emptyText = {}});
    EXPECT_EQ(plain.count(), 0);
    EXPECT_EQ(PeriodCombo::periodText(plain), QString());
    // A list not loaded at all is an empty one.
    TClientDataSet closed;
    PeriodCombo::fill(image, closed);
    EXPECT_EQ(texts(image), QStringList{"No hay un periodo disponible"});
}

TEST(PeriodCombo, TheLastPeriodListRunsFromTheFirstPeriodTowardsTheLaterOnes)
{
    // Listed latest first (a descending index), as the tax forms keep them.
    TClientDataSet ds;
    periods(ds, {{202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}, {202403, "MARZO 2024"}, {202404, "ABRIL 2024"}});
    ds.AddIndex(QStringLiteral("Periodo"), QStringLiteral("PeriodoId"), ixDescending);
    ds.SetIndexName(QStringLiteral("Periodo"));
    ds.SetRecNo(3);
    ImageComboBox fin(nullptr, QStringLiteral("cbPeriodoFin"));
    QSignalSpy spy(&fin, &QComboBox::currentIndexChanged);
    const struct {
        int from;
        int max;
        QStringList items;
    } cases[] = {
        {202402, 12, {"FEBRERO 2024", "MARZO 2024", "ABRIL 2024"}},
        {202401, 2, {"ENERO 2024", "FEBRERO 2024"}},
        {202404, 12, {"ABRIL 2024"}},   // the latest: only itself
        {0, 12, {"No hay un periodo disponible"}},
    };
    for (const auto& c : cases) {
        PeriodCombo::fillFollowing(fin, ds, c.from, c.max);
        EXPECT_EQ(texts(fin), c.items) << c.from;
        EXPECT_EQ(PeriodCombo::periodoId(fin), c.from) << c.from;
        EXPECT_EQ(ds.RecNo(), 3) << c.from;
    }
    EXPECT_EQ(spy.count(), 0);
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
