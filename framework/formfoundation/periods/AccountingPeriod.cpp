#include "framework/formfoundation/periods/AccountingPeriod.h"

#include "platform/rtl/Exceptions.h"

AccountingPeriod::AccountingPeriod(int year, int month)
{
    if (year < 1 || year > 9999 || month < 1 || month > kClosingMonth)
        return;
    m_year = year;
    m_month = month;
}

AccountingPeriod AccountingPeriod::fromId(int periodoId)
{
    if (periodoId <= 0)
        return {};
    return AccountingPeriod(periodoId / 100, periodoId % 100);
}

std::optional<AccountingPeriod> AccountingPeriod::parse(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.size() != 6)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const AccountingPeriod p = fromId(t.toInt());
    if (!p.isValid())
        return std::nullopt;
    return p;
}

QString AccountingPeriod::badTextMessage()
{
    return QStringLiteral("El periodo especificado no es válido. Escríbalo como AAAAMM (año y mes 01 a 13)");
}

AccountingPeriod AccountingPeriod::fromText(const QString& text)
{
    if (const std::optional<AccountingPeriod> p = parse(text))
        return *p;
    throw AppError(badTextMessage());
}

AccountingPeriod AccountingPeriod::ofDate(const QDate& date)
{
    return date.isValid() ? AccountingPeriod(date.year(), date.month()) : AccountingPeriod();
}

AccountingPeriod AccountingPeriod::endingOn(const QDate& date)
{
    if (date.isValid() && date.month() == 12 && date.day() == 31)
        return AccountingPeriod(date.year(), kClosingMonth);
    return ofDate(date);
}

QString AccountingPeriod::text() const
{
    return isValid() ? QString::number(id()).rightJustified(6, QLatin1Char('0')) : QString();
}

QDate AccountingPeriod::firstDay() const
{
    if (!isValid())
        return {};
    return isClosing() ? QDate(m_year, 12, 31) : QDate(m_year, m_month, 1);
}

QDate AccountingPeriod::lastDay() const
{
    if (!isValid())
        return {};
    const QDate first = firstDay();
    return isClosing() ? first : QDate(m_year, m_month, first.daysInMonth());
}

QDate AccountingPeriod::yearStart() const
{
    return isValid() ? QDate(m_year, 1, 1) : QDate();
}

std::pair<QDate, QDate> AccountingPeriod::calendarRange() const
{
    if (!isValid())
        return {};
    const QDate first(m_year, calendarMonth(), 1);
    return {first, QDate(m_year, calendarMonth(), first.daysInMonth())};
}
