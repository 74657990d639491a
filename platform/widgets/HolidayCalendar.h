#pragma once
// A month calendar of holidays: each holiday is a day with a name (the text it was
// stored under), drawn in colour; a click on a day makes it a holiday or a working day
// again. The holidays keep the order they were added in (loaded ones first, then the
// days clicked), which is the order they are written back in.
#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class HolidayCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    struct Holiday {
        QDate date;
        QString name;
    };

    explicit HolidayCalendar(QWidget* parent = nullptr, const QString& name = {});

    void clearHolidays();
    // Adds a holiday (a day already one keeps its first name).
    void addHoliday(const QDate& date, const QString& name);
    bool removeHoliday(const QDate& date);
    bool isHoliday(const QDate& date) const;
    const QList<Holiday>& holidays() const { return m_holidays; }
    QStringList holidayNames() const;

    // What a click on a day does: removes the holiday, or adds it named by dayName.
    void toggleDay(const QDate& date);
    // The name a clicked day gets (dd/mm/yyyy unless set).
    std::function<QString(const QDate&)> dayName;
    // After every change made by a click.
    std::function<void()> OnChange;

    // The colour holidays are drawn in (their date's text format).
    QColor holidayColor() const { return m_color; }
    void setHolidayColor(const QColor& color);

private:
    void paintHoliday(const QDate& date, bool on);

    QColor m_color = QColor(255, 150, 150);
    QList<Holiday> m_holidays;
};
