#pragma once
// Small editors: a time of day (hh:nn), a check box that starts with no value, a combo
// of check boxes and a month calendar choosing days.
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QTimeEdit>
#include <set>

// A time of day "hh:nn" with an empty state (blank, as a date editor's); its value is a
// time-only date-time, as time fields hold.
class TimeEdit : public QTimeEdit, public DataEditor {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr, const QString& name = {});
    bool isNull() const { return m_null; }
    void clear() override;
    QTime Time() const { return m_null ? QTime() : time(); }

    QVariant displayValue() const override { return m_null ? QString() : time().toString(QStringLiteral("HH:mm")); }
    QVariant editValue() const override;
    bool isEmptyValue() const override { return m_null; }

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QTimeEdit::setReadOnly(ro); }
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showNull(bool null);
    bool m_null = true;
    bool m_setting = false;
};

// A date and time to the minute ("dd/mm/yyyy hh:nn") with an empty state; its value is a
// naive date-time, as date-time fields hold.
class DateTimeEdit : public QDateTimeEdit, public DataEditor {
    Q_OBJECT
public:
    explicit DateTimeEdit(QWidget* parent = nullptr, const QString& name = {});
    bool isNull() const { return m_null; }
    void clear() override;
    // The value, invalid while empty.
    QDateTime Value() const;

    QVariant displayValue() const override { return m_null ? QString() : text(); }
    QVariant editValue() const override;
    bool isEmptyValue() const override { return m_null; }

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { QDateTimeEdit::setReadOnly(ro); }
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showNull(bool null);
    bool m_null = true;
    bool m_setting = false;
};

// A check box whose value is ValueChecked, ValueUnchecked or none (greyed) until the user
// answers; the user cannot take the answer back to none.
class NullableCheckBox : public QCheckBox, public DataEditor {
    Q_OBJECT
public:
    explicit NullableCheckBox(const QString& caption = {}, QWidget* parent = nullptr, const QString& name = {});
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnchecked = QStringLiteral("N");
    bool hasValue() const { return checkState() != Qt::PartiallyChecked; }
    void clearValue() { setEditValue(QVariant()); }

    QVariant displayValue() const override { return editValue(); }
    // Invalid while no answer was given.
    QVariant editValue() const override;

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override;
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool m_setting = false;
};

// A drop-down list of check boxes; its text lists the checked descriptions, its value the
// checked values joined by commas ("1,3").
class CheckComboBox : public QComboBox, public DataEditor {
    Q_OBJECT
public:
    explicit CheckComboBox(QWidget* parent = nullptr, const QString& name = {});
    void addItem(const QString& description, const QString& value, bool checked = false);
    int ItemCount() const { return count(); }
    bool Checked(int i) const;
    void setChecked(int i, bool on);
    QStringList checkedValues() const;
    // The checked values each in single quotes (an inner quote doubled), joined by ","
    // with no blank, in the list's order: "'C','S'"; empty when none is checked. The
    // server reads the list as data, never as part of a statement (platform/rtl's
    // quotedCodes writes it, and the other shapes and the field's limit).
    QString quotedCheckedValues() const;
    void setCheckedValues(const QStringList& values);
    // An item the user cannot check (shown greyed): disabling one unchecks it, and a
    // disabled item is never checked, by the user or by code.
    void setItemEnabled(int i, bool enabled);
    bool ItemEnabled(int i) const;
    // A number an item carries besides its value (the id it stands for).
    void setItemTag(int i, qint64 tag);
    qint64 ItemTag(int i) const;
    // The tags of the checked items, in the list's order.
    QList<qint64> checkedTags() const;
    // A short text an item shows in the box when checked (its description when it has none).
    void setItemShortText(int i, const QString& text);
    QString ItemShortText(int i) const;
    // Every item of the drop-down drawn this many pixels high (0: the style's height).
    void setItemHeight(int pixels);
    int ItemHeight() const { return m_itemHeight; }
    // Shown when nothing is checked.
    QString EmptyText = QStringLiteral("(Ninguno)");
    void setEmptyText(const QString& text)
    {
        EmptyText = text;
        refreshText();
    }

    QVariant displayValue() const override { return m_text; }
    QVariant editValue() const override;

protected:
    void applyValue(const QVariant& value) override;
    void applyReadOnly(bool ro) override { setEnabled(!ro); }
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void hidePopup() override;

private:
    void refreshText();
    QString m_text;
    int m_itemHeight = 0;
    bool m_keepOpen = false;
    bool m_setting = false;
};

// A month calendar on which days are chosen: a click chooses one day, Ctrl+click adds or
// takes away a day, Shift+click chooses the run from the last day clicked. It starts on
// today (the process clock's), chosen. Days that hold events (agenda days, planned
// surgeries) are marked in bold and underlined.
class DateNavigator : public QCalendarWidget {
    Q_OBJECT
public:
    explicit DateNavigator(QWidget* parent = nullptr, const QString& name = {});
    // The chosen days, in order.
    QList<QDate> SelectedDays() const;
    void setSelectedDays(const QList<QDate>& days);
    // The first and last chosen day (invalid when none is chosen).
    QDate firstSelectedDay() const;
    QDate lastSelectedDay() const;
    // What a click on a day does (the keyboard's modifiers decide as for the mouse).
    void clickDay(const QDate& day, Qt::KeyboardModifiers modifiers);
    std::function<void()> OnSelectionChanged;
    // After every choice made by a click: the first and the last chosen day.
    std::function<void(const QDate& first, const QDate& last)> OnRangeSelected;

    // ---- marked days
    // Forgets every event.
    void clearEvents();
    // An event from start to finish marks every day it takes part of: a day d is marked
    // when start < d + 1 day and finish > d (an event ending at midnight does not mark the
    // day it ends on). A finish not after start marks the start's day.
    void addEvent(const QDateTime& start, const QDateTime& finish);
    bool isMarked(const QDate& day) const { return m_marked.count(day) > 0; }
    QList<QDate> markedDays() const { return QList<QDate>(m_marked.begin(), m_marked.end()); }

signals:
    void daysChanged();

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    std::set<QDate> m_days;
    std::set<QDate> m_marked;
    QDate m_anchor;
};
