// The vacation balance as a payroll clerk checks it against the contracts' history:
// periods earned up to today, events taking the oldest open period first (rest days
// before paid days), events running into a period not yet complete, high-risk
// contracts earning twice a year, and contracts without a date to count from.
#include "payroll/vacationsummary/VacationBalance.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QDateTime kNow = naive::dateTime(2026, 12, 19, 10, 0);

struct Event {
    int contratoId;
    int novedadId;
    QDate ini;
    int diasVac;
    int diasPago;
};

struct Contract {
    int contratoId;
    QDate ingreso;
    QDate vacacion = {};
    QString altoRiesgo = {};
};

class VacationBalanceTest : public ::testing::Test {
protected:
    // The lines as "contract|period|from|to|event|rest|paid|partial|total|last".
    QStringList balance(const QList<Contract>& contracts, const QList<Event>& events, bool withRiskField = true,
                        const QDateTime& now = kNow)
    {
        TClientDataSet contratos;
        TFieldDefs& c = contratos.FieldDefs();
        c.Add(QStringLiteral("ContratoId"), ftInteger);
        c.Add(QStringLiteral("NumeroNit"), ftString, 15);
        c.Add(QStringLiteral("NombreTerc"), ftString, 100);
        c.Add(QStringLiteral("FechaIngreso"), ftDateTime);
        c.Add(QStringLiteral("FechaVacacion"), ftDateTime);
        if (withRiskField)
            c.Add(QStringLiteral("IndAltRiesgo"), ftString, 1);
        contratos.CreateDataSet();
        for (const Contract& k : contracts) {
            QVariantList row{k.contratoId, QStringLiteral("800"), QStringLiteral("ANA"),
                             k.ingreso.isValid() ? QVariant(naive::dateTime(k.ingreso)) : QVariant(),
                             k.vacacion.isValid() ? QVariant(naive::dateTime(k.vacacion)) : QVariant()};
            if (withRiskField)
                row << k.altoRiesgo;
            contratos.AppendRecord(row);
        }
        TClientDataSet eventos;
        TFieldDefs& e = eventos.FieldDefs();
        e.Add(QStringLiteral("ContratoId"), ftInteger);
        e.Add(QStringLiteral("NovedadId"), ftInteger);
        e.Add(QStringLiteral("FechaIni"), ftDateTime);
        e.Add(QStringLiteral("FechaFin"), ftDateTime);
        e.Add(QStringLiteral("DiasVac"), ftInteger);
        e.Add(QStringLiteral("DiasPago"), ftInteger);
        eventos.CreateDataSet();
        for (const Event& v : events)
            eventos.AppendRecord({v.contratoId, v.novedadId, naive::dateTime(v.ini), naive::dateTime(v.ini.addDays(v.diasVac)),
                                  v.diasVac, v.diasPago});
        TClientDataSet result;
        VacationBalance::GenerarInformeVac(contratos, eventos, result, now);
        QStringList lines;
        const auto day = [&](const char* f) {
            TField* fld = result.FieldByName(QLatin1String(f));
            return fld->IsNull() ? QString() : fld->AsDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
        };
        const auto num = [&](const char* f) {
            TField* fld = result.FieldByName(QLatin1String(f));
            return fld->IsNull() ? QString() : QString::number(fld->AsInteger());
        };
        for (result.First(); !result.Eof(); result.Next())
            lines << QStringList{num("ContratoId"), num("PeriodoId"), day("FechaTraIni"), day("FechaTraFin"),
                                 num("NovedadId"), num("DiasVac"), num("DiasPago"), num("SaldoPer"), num("SaldoTot"),
                                 result.FieldByName(QStringLiteral("Ultimo"))->AsString()}
                         .join(QLatin1Char('|'));
        return lines;
    }
};

TEST_F(VacationBalanceTest, CompletedPeriodsWithoutEventsEarnFifteenDaysEach)
{
    struct Case {
        const char* what;
        Contract contract;
        QStringList lines;
    };
    const Case cases[] = {
        {"hired 14 months ago", {1, QDate(2025, 10, 10)}, {"1|1|2025-10-10|2026-10-09||||15|15|S"}},
        {"hired 5 months ago", {1, QDate(2026, 7, 10)}, {}},
        {"high risk: periods of six months",
         {1, QDate(2025, 10, 10), {}, QStringLiteral("S")},
         {"1|1|2025-10-10|2026-04-09||||15|15|", "1|2|2026-04-10|2026-10-09||||15|30|S"}},
        {"counted from the vacation date", {1, QDate(2020, 1, 15), QDate(2025, 11, 1)}, {"1|1|2025-11-01|2026-10-31||||15|15|S"}},
        {"no date to count from", {1, QDate()}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(balance({c.contract}, {}), c.lines) << c.what;
}

TEST_F(VacationBalanceTest, EventsTakeTheOldestOpenPeriodFirstAndRunIntoTheNext)
{
    struct Case {
        const char* what;
        QList<Event> events;
        QStringList lines;
    };
    const Case cases[] = {
        // 20 rest days: 15 from period 1, 5 from period 2 (opened by the event though not
        // complete); nothing further is complete, so the second line is the last.
        {"an event larger than a period",
         {{1, 70, QDate(2026, 11, 1), 20, 0}},
         {"1|1|2025-10-10|2026-10-09|70|15|0|0|0|", "1|2|2026-10-10|2027-10-09|70|5|0|10|10|S"}},
        // 10 rest and 10 paid days against 15: 10 rest and 5 paid, then 5 paid more.
        {"rest days before paid days",
         {{1, 71, QDate(2026, 11, 1), 10, 10}},
         {"1|1|2025-10-10|2026-10-09|71|10|5|0|0|", "1|2|2026-10-10|2027-10-09|71|0|5|10|10|S"}},
        {"two events sharing a period, in date order",
         {{1, 73, QDate(2026, 12, 1), 3, 0}, {1, 72, QDate(2026, 11, 1), 4, 0}},
         {"1|1|2025-10-10|2026-10-09|72|4|0|11|11|", "1|1|2025-10-10|2026-10-09|73|3|0|8|8|S"}},
        {"an event of no days", {{1, 74, QDate(2026, 11, 1), 0, 0}}, {"1|1|2025-10-10|2026-10-09||||15|15|S"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(balance({{1, QDate(2025, 10, 10)}}, c.events), c.lines) << c.what;
}

// A period ends on the same day of the month as the date counted from, a whole number of
// periods after it; where the month is shorter it ends on the month's last day, and the
// next period goes back to the day counted from instead of keeping the shorter one.
TEST_F(VacationBalanceTest, PeriodsEndOnTheDayCountedFromAlsoAfterAShorterMonth)
{
    const QDateTime now = naive::dateTime(2028, 3, 10, 10, 0);
    const QString risk = QStringLiteral("S");
    struct Case {
        const char* what;
        Contract contract;
        QList<Event> events;
        QStringList lastDays; // "Hasta" of each line; each period starts the day after the one before
    };
    const Case cases[] = {
        {"28 January, leap year", {1, QDate(2024, 1, 28)}, {},
         {"2025-01-27", "2026-01-27", "2027-01-27", "2028-01-27"}},
        {"29 January, leap year", {1, QDate(2024, 1, 29)}, {},
         {"2025-01-28", "2026-01-28", "2027-01-28", "2028-01-28"}},
        {"30 January, common year", {1, QDate(2023, 1, 30)}, {},
         {"2024-01-29", "2025-01-29", "2026-01-29", "2027-01-29", "2028-01-29"}},
        {"31 January, common year", {1, QDate(2023, 1, 31)}, {},
         {"2024-01-30", "2025-01-30", "2026-01-30", "2027-01-30", "2028-01-30"}},
        {"28 February, common year", {1, QDate(2023, 2, 28)}, {},
         {"2024-02-27", "2025-02-27", "2026-02-27", "2027-02-27", "2028-02-27"}},
        {"29 February, leap year: the 29th again in the next leap year", {1, QDate(2024, 2, 29)}, {},
         {"2025-02-27", "2026-02-27", "2027-02-27", "2028-02-28"}},
        {"high risk from 31 January", {1, QDate(2027, 1, 31), {}, risk}, {}, {"2027-07-30", "2028-01-30"}},
        {"high risk from 29 February", {1, QDate(2024, 2, 29), {}, risk}, {},
         {"2024-08-28", "2025-02-27", "2025-08-28", "2026-02-27", "2026-08-28", "2027-02-27", "2027-08-28",
          "2028-02-28"}},
        {"high risk from 29 August", {1, QDate(2026, 8, 29), {}, risk}, {}, {"2027-02-27", "2027-08-28", "2028-02-28"}},
        {"high risk from 30 August", {1, QDate(2026, 8, 30), {}, risk}, {}, {"2027-02-27", "2027-08-29", "2028-02-28"}},
        {"high risk from 31 August", {1, QDate(2026, 8, 31), {}, risk}, {}, {"2027-02-27", "2027-08-30", "2028-02-28"}},
        // The second period is opened by the event; the third still ends on the last day.
        {"high risk from 31 August, a period opened by an event", {1, QDate(2026, 8, 31), {}, risk},
         {{1, 90, QDate(2027, 3, 10), 20, 0}}, {"2027-02-27", "2027-08-30", "2028-02-28"}},
    };
    const QString iso = QStringLiteral("yyyy-MM-dd");
    for (const Case& c : cases) {
        QStringList lastDays;
        QDate from = c.contract.ingreso;
        for (const QString& line : balance({c.contract}, c.events, true, now)) {
            const QStringList f = line.split(QLatin1Char('|'));
            EXPECT_EQ(f.at(2), from.toString(iso)) << c.what << ": " << line.toStdString();
            lastDays << f.at(3);
            from = QDate::fromString(f.at(3), iso).addDays(1);
        }
        EXPECT_EQ(lastDays.join(QLatin1Char(' ')).toStdString(), c.lastDays.join(QLatin1Char(' ')).toStdString())
            << c.what;
    }
}

TEST_F(VacationBalanceTest, EachContractHasItsOwnPeriodsAndOnlyTheLastLineOfEachIsMarked)
{
    const QStringList lines = balance({{2, QDate(2024, 3, 1)}, {1, QDate(2025, 10, 10)}},
                                      {{2, 80, QDate(2025, 5, 1), 15, 0}, {1, 81, QDate(2026, 11, 2), 2, 0}},
                                      /*withRiskField=*/false);
    EXPECT_EQ(lines, (QStringList{"1|1|2025-10-10|2026-10-09|81|2|0|13|13|S", "2|1|2024-03-01|2025-02-28|80|15|0|0|0|",
                                  "2|2|2025-03-01|2026-02-28||||15|15|S"}));
}

} // namespace
