#include "platform/widgets/HolidayCalendar.h"

#include <QBrush>
#include <QTextCharFormat>

HolidayCalendar::HolidayCalendar(QWidget* parent, const QString& name) : QCalendarWidget(parent)
{
    setObjectName(name);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setSelectionMode(QCalendarWidget::SingleSelection);
    connect(this, &QCalendarWidget::clicked, this, [this](QDate date) { toggleDay(date); });
}

void HolidayCalendar::clearHolidays()
{
    for (const Holiday& h : m_holidays)
        paintHoliday(h.date, false);
    m_holidays.clear();
}

void HolidayCalendar::addHoliday(const QDate& date, const QString& name)
{
    if (!date.isValid() || isHoliday(date))
        return;
    m_holidays.append({date, name});
    paintHoliday(date, true);
}

bool HolidayCalendar::removeHoliday(const QDate& date)
{
    for (qsizetype i = 0; i < m_holidays.size(); ++i)
        if (m_holidays.at(i).date == date) {
            m_holidays.removeAt(i);
            paintHoliday(date, false);
            return true;
        }
    return false;
}

bool HolidayCalendar::isHoliday(const QDate& date) const
{
    for (const Holiday& h : m_holidays)
        if (h.date == date)
            return true;
    return false;
}

QStringList HolidayCalendar::holidayNames() const
{
    QStringList out;
    for (const Holiday& h : m_holidays)
        out << h.name;
    return out;
}

void HolidayCalendar::toggleDay(const QDate& date)
{
    if (!date.isValid())
        return;
    if (!removeHoliday(date))
        addHoliday(date, dayName ? dayName(date) : date.toString(QStringLiteral("dd/MM/yyyy")));
    if (OnChange)
        OnChange();
}

void HolidayCalendar::setHolidayColor(const QColor& color)
{
    m_color = color;
    for (const Holiday& h : m_holidays)
        paintHoliday(h.date, true);
}

void HolidayCalendar::paintHoliday(const QDate& date, bool on)
{
    QTextCharFormat format;
    if (on)
        format.setBackground(QBrush(m_color));
    setDateTextFormat(date, format);
}
