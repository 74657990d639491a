#pragma once
// An accounting period as the server keys it: `PeriodoId`, the integer YYYYMM, sent and
// shown as the six digits "YYYYMM". Months run 1 to 12, and month 13 is the year-end
// closing period of year YYYY: it starts and ends on 31 December, so a date range ending
// on 31 December reaches period YYYY13. Accounting, inventory and payroll reports take
// their period codes and dates from here.
//
//     const AccountingPeriod p = AccountingPeriod::fromText(edPeriodo->text());   // "202413", raises on bad text
//     call->AddParam("PeriodoId", p.id());                                     // 202413
//     tbParams->FieldByName("FechaIni")->SetAsDateTime(naive::dateTime(p.firstDay()));   // 31/12/2024
//     call->AddParam("PeriodoFin", AccountingPeriod::endingOn(edFechaFin->Date()).id()); // 31/12 -> YYYY13
//     const auto [ini, fin] = AccountingPeriod::fromId(202402).calendarRange();  // 1..29/02/2024
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

class AccountingPeriod {
public:
    static constexpr int kClosingMonth = 13;

    // No period (id 0).
    constexpr AccountingPeriod() = default;
    // The period of month 1..13 of year 1..9999; no period outside those.
    AccountingPeriod(int year, int month);

    // From the server's integer YYYYMM; 0, negatives and months outside 1..13 give no period.
    static AccountingPeriod fromId(int periodoId);
    // From the text "YYYYMM" (six digits, blanks around it ignored); nothing for any other text.
    static std::optional<AccountingPeriod> parse(QStringView text);
    // As parse, raising the user's error kBadText when the text is no period.
    static AccountingPeriod fromText(const QString& text);
    static QString badTextMessage();
    // The month a date falls in (never the closing period).
    static AccountingPeriod ofDate(const QDate& date);
    // The last period a range ending on the date reaches: its month, or the closing
    // period when the date is 31 December.
    static AccountingPeriod endingOn(const QDate& date);

    bool isValid() const { return m_year > 0; }
    int year() const { return m_year; }
    int month() const { return m_month; }
    bool isClosing() const { return m_month == kClosingMonth; }
    // YYYYMM; 0 for no period.
    int id() const { return m_year * 100 + m_month; }
    // "YYYYMM"; empty for no period.
    QString text() const;

    // The period's days: the month's first and last; 31 December for both ends of the
    // closing period. Null dates for no period.
    QDate firstDay() const;
    QDate lastDay() const;
    std::pair<QDate, QDate> range() const { return {firstDay(), lastDay()}; }
    // 1 January of the period's year.
    QDate yearStart() const;
    // The calendar month the period stands for, the closing period read as December
    // (inventory turns periods into whole months), and that month's days.
    int calendarMonth() const { return isClosing() ? 12 : m_month; }
    std::pair<QDate, QDate> calendarRange() const;

    friend bool operator==(const AccountingPeriod&, const AccountingPeriod&) = default;
    friend auto operator<=>(const AccountingPeriod& a, const AccountingPeriod& b) { return a.id() <=> b.id(); }

private:
    int m_year = 0;
    int m_month = 0;
};
