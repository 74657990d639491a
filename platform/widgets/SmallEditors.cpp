#include "platform/widgets/SmallEditors.h"

#include "platform/widgets/FixedHeightItems.h"
#include "platform/widgets/WidgetGuard.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/QuotedCodes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QTableView>

// ===================================================================== TimeEdit
TimeEdit::TimeEdit(QWidget* parent, const QString& name) : QTimeEdit(parent), DataEditor(this)
{
    setObjectName(name);
    setDisplayFormat(QStringLiteral("HH:mm"));
    showNull(true);
    connect(this, &QTimeEdit::timeChanged, this, [this](const QTime&) {
        if (m_setting)
            return;
        showNull(false);
        userChanged();
    });
}

void TimeEdit::showNull(bool null)
{
    m_null = null;
    // Blank while empty; the digits come back as soon as the user types.
    setStyleSheet(null ? QStringLiteral("QTimeEdit { color: transparent; }") : QString());
}

void TimeEdit::clear()
{
    setEditValue(QVariant());
}

QVariant TimeEdit::editValue() const
{
    return m_null ? QVariant() : QVariant(naive::timeOnly(QTime(time().hour(), time().minute())));
}

void TimeEdit::applyValue(const QVariant& value)
{
    m_setting = true;
    const bool null = !value.isValid() || value.isNull();
    QTime t;
    if (!null)
        t = value.typeId() == QMetaType::QTime ? value.toTime() : value.toDateTime().time();
    setTime(null || !t.isValid() ? QTime(0, 0) : QTime(t.hour(), t.minute()));
    showNull(null || !t.isValid());
    m_setting = false;
}

void TimeEdit::keyPressEvent(QKeyEvent* e)
{
    // Delete or Backspace on an untouched section empties the editor.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && e->modifiers() == Qt::NoModifier
        && (lineEdit()->selectedText() == text() || m_null)) {
        if (!m_null) {
            applyValue(QVariant());
            userChanged();
        }
        return;
    }
    QTimeEdit::keyPressEvent(e);
}

void TimeEdit::focusOutEvent(QFocusEvent* e)
{
    QTimeEdit::focusOutEvent(e);
    focusLeft();
}

// ===================================================================== DateTimeEdit
DateTimeEdit::DateTimeEdit(QWidget* parent, const QString& name) : QDateTimeEdit(parent), DataEditor(this)
{
    setObjectName(name);
    // Naive wall-clock values: no zone may shift them.
    setTimeSpec(Qt::UTC);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    showNull(true);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime&) {
        if (m_setting)
            return;
        showNull(false);
        userChanged();
    });
}

void DateTimeEdit::showNull(bool null)
{
    m_null = null;
    setStyleSheet(null ? QStringLiteral("QDateTimeEdit { color: transparent; }") : QString());
}

void DateTimeEdit::clear()
{
    setEditValue(QVariant());
}

QDateTime DateTimeEdit::Value() const
{
    if (m_null)
        return {};
    const QDateTime v = dateTime();
    return naive::dateTime(v.date(), QTime(v.time().hour(), v.time().minute()));
}

QVariant DateTimeEdit::editValue() const
{
    return m_null ? QVariant() : QVariant(Value());
}

void DateTimeEdit::applyValue(const QVariant& value)
{
    m_setting = true;
    QDateTime v;
    if (value.typeId() == QMetaType::QDateTime)
        v = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate)
        v = naive::dateTime(value.toDate());
    // The zero date-time (30/12/1899) is no value, as in date editors.
    const bool null = !v.isValid() || v.date() <= naive::epochOfSerials();
    setDateTime(null ? naive::dateTime(QDate(2000, 1, 1)) : naive::dateTime(v.date(), QTime(v.time().hour(), v.time().minute())));
    showNull(null);
    m_setting = false;
}

void DateTimeEdit::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && e->modifiers() == Qt::NoModifier
        && (lineEdit()->selectedText() == text() || m_null) && !isReadOnly()) {
        if (!m_null) {
            applyValue(QVariant());
            userChanged();
        }
        return;
    }
    QDateTimeEdit::keyPressEvent(e);
}

void DateTimeEdit::focusOutEvent(QFocusEvent* e)
{
    QDateTimeEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        focusLeft();
}

// ===================================================================== NullableCheckBox
NullableCheckBox::NullableCheckBox(const QString& caption, QWidget* parent, const QString& name)
    : QCheckBox(caption, parent), DataEditor(this)
{
    setObjectName(name);
    setTristate(true);
    setCheckState(Qt::PartiallyChecked);
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (!m_setting)
            userChanged();
    });
}

void NullableCheckBox::nextCheckState()
{
    // No value -> checked -> unchecked -> checked: an answer once given stays an answer.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QVariant NullableCheckBox::editValue() const
{
    switch (checkState()) {
    case Qt::Checked: return ValueChecked;
    case Qt::Unchecked: return ValueUnchecked;
    default: return {};
    }
}

void NullableCheckBox::applyValue(const QVariant& value)
{
    m_setting = true;
    if (!value.isValid() || value.isNull())
        setCheckState(Qt::PartiallyChecked);
    else if (value.typeId() == QMetaType::Bool)
        setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
    else if (value.toString() == ValueChecked)
        setCheckState(Qt::Checked);
    else if (value.toString() == ValueUnchecked)
        setCheckState(Qt::Unchecked);
    else
        setCheckState(Qt::PartiallyChecked);
    m_setting = false;
}

void NullableCheckBox::applyReadOnly(bool ro)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, ro);
    setFocusPolicy(ro ? Qt::NoFocus : Qt::StrongFocus);
}

void NullableCheckBox::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    focusLeft();
}

// ===================================================================== CheckComboBox
CheckComboBox::CheckComboBox(QWidget* parent, const QString& name) : QComboBox(parent), DataEditor(this)
{
    setObjectName(name);
    setModel(new QStandardItemModel(this));
    view()->viewport()->installEventFilter(this);
    connect(static_cast<QStandardItemModel*>(model()), &QStandardItemModel::itemChanged, this, [this] {
        refreshText();
        if (!m_setting)
            userChanged();
    });
    refreshText();
}

void CheckComboBox::setItemHeight(int pixels)
{
    if (pixels == m_itemHeight)
        return;
    QAbstractItemDelegate* old = view()->itemDelegate();
    m_itemHeight = pixels;
    view()->setItemDelegate(pixels > 0 ? new FixedHeightItems(pixels, this) : new QStyledItemDelegate(this));
    if (old && old->parent() == this)
        old->deleteLater();
}

void CheckComboBox::addItem(const QString& description, const QString& value, bool checked)
{
    auto* item = new QStandardItem(description);
    item->setData(value, Qt::UserRole);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    m_setting = true;
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    static_cast<QStandardItemModel*>(model())->appendRow(item);
    m_setting = false;
    refreshText();
}

bool CheckComboBox::Checked(int i) const
{
    const QStandardItem* item = static_cast<QStandardItemModel*>(model())->item(i);
    return item && item->checkState() == Qt::Checked;
}

void CheckComboBox::setChecked(int i, bool on)
{
    if (QStandardItem* item = static_cast<QStandardItemModel*>(model())->item(i)) {
        if (on && !item->isEnabled())
            return;
        m_setting = true;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        m_setting = false;
        refreshText();
    }
}

void CheckComboBox::setItemEnabled(int i, bool enabled)
{
    QStandardItem* item = static_cast<QStandardItemModel*>(model())->item(i);
    if (!item)
        return;
    if (!enabled)
        setChecked(i, false);
    m_setting = true;
    item->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    m_setting = false;
}

bool CheckComboBox::ItemEnabled(int i) const
{
    const QStandardItem* item = static_cast<QStandardItemModel*>(model())->item(i);
    return item && item->isEnabled();
}

void CheckComboBox::setItemTag(int i, qint64 tag)
{
    if (QStandardItem* item = static_cast<QStandardItemModel*>(model())->item(i)) {
        m_setting = true;
        item->setData(tag, Qt::UserRole + 1);
        m_setting = false;
    }
}

qint64 CheckComboBox::ItemTag(int i) const
{
    return itemData(i, Qt::UserRole + 1).toLongLong();
}

void CheckComboBox::setItemShortText(int i, const QString& text)
{
    if (QStandardItem* item = static_cast<QStandardItemModel*>(model())->item(i)) {
        m_setting = true;
        item->setData(text, Qt::UserRole + 2);
        m_setting = false;
        refreshText();
    }
}

QString CheckComboBox::ItemShortText(int i) const
{
    return itemData(i, Qt::UserRole + 2).toString();
}

QList<qint64> CheckComboBox::checkedTags() const
{
    QList<qint64> out;
    for (int i = 0; i < count(); ++i)
        if (Checked(i))
            out << ItemTag(i);
    return out;
}

QStringList CheckComboBox::checkedValues() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        if (Checked(i))
            out << itemData(i, Qt::UserRole).toString();
    return out;
}

QString CheckComboBox::quotedCheckedValues() const
{
    return quotedCodes(checkedValues(), CodeListShape::Quoted);
}

void CheckComboBox::setCheckedValues(const QStringList& values)
{
    for (int i = 0; i < count(); ++i)
        setChecked(i, values.contains(itemData(i, Qt::UserRole).toString()));
}

QVariant CheckComboBox::editValue() const
{
    const QStringList v = checkedValues();
    return v.isEmpty() ? QVariant() : QVariant(v.join(QLatin1Char(',')));
}

void CheckComboBox::applyValue(const QVariant& value)
{
    const QString text = value.isValid() && !value.isNull() ? value.toString() : QString();
    QStringList values;
    for (const QString& v : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << v.trimmed();
    setCheckedValues(values);
}

void CheckComboBox::refreshText()
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        if (Checked(i)) {
            const QString shortText = ItemShortText(i);
            names << (shortText.isEmpty() ? itemText(i) : shortText);
        }
    m_text = names.isEmpty() ? EmptyText : names.join(QStringLiteral(", "));
    setToolTip(names.isEmpty() ? QString() : m_text);
    update();
}

void CheckComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = fontMetrics().elidedText(m_text, Qt::ElideRight, width() - 30);
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool CheckComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A click on an item ticks it and keeps the list open for the next one.
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex i = view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (i.isValid()) {
            setChecked(i.row(), !Checked(i.row()));
            if (!m_setting)
                userChanged();
            m_keepOpen = true;
        }
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void CheckComboBox::hidePopup()
{
    if (m_keepOpen) {
        m_keepOpen = false;
        return;
    }
    QComboBox::hidePopup();
    focusLeft();
}

// ===================================================================== DateNavigator
DateNavigator::DateNavigator(QWidget* parent, const QString& name) : QCalendarWidget(parent)
{
    setObjectName(name);
    setGridVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setFirstDayOfWeek(Qt::Monday);
    connect(this, &QCalendarWidget::clicked, this, [this](QDate d) { clickDay(d, QApplication::keyboardModifiers()); });
    const QDate today = naive::now().date();
    m_days = {today};
    m_anchor = today;
    setSelectedDate(today);
}

QDate DateNavigator::firstSelectedDay() const
{
    return m_days.empty() ? QDate() : *m_days.begin();
}

QDate DateNavigator::lastSelectedDay() const
{
    return m_days.empty() ? QDate() : *m_days.rbegin();
}

void DateNavigator::clearEvents()
{
    m_marked.clear();
    updateCells();
}

void DateNavigator::addEvent(const QDateTime& start, const QDateTime& finish)
{
    if (!start.isValid())
        return;
    const QDate first = start.date();
    m_marked.insert(first);
    if (finish.isValid() && finish > start) {
        // Days after the first one are marked while the event still runs into them;
        // at most a year and a day of them.
        const QDateTime end = naive::fromWallClock(finish);
        for (QDate d = first.addDays(1); naive::dateTime(d) < end && first.daysTo(d) <= 366; d = d.addDays(1))
            m_marked.insert(d);
    }
    updateCells();
}

QList<QDate> DateNavigator::SelectedDays() const
{
    return QList<QDate>(m_days.begin(), m_days.end());
}

void DateNavigator::setSelectedDays(const QList<QDate>& days)
{
    m_days.clear();
    for (const QDate& d : days)
        if (d.isValid())
            m_days.insert(d);
    m_anchor = m_days.empty() ? QDate() : *m_days.begin();
    updateCells();
    emit daysChanged();
}

void DateNavigator::clickDay(const QDate& day, Qt::KeyboardModifiers modifiers)
{
    if (!day.isValid())
        return;
    if (modifiers & Qt::ControlModifier) {
        if (!m_days.erase(day))
            m_days.insert(day);
        m_anchor = day;
    } else if ((modifiers & Qt::ShiftModifier) && m_anchor.isValid()) {
        m_days.clear();
        // At most a year at a time.
        const QDate from = std::min(m_anchor, day), to = std::max(m_anchor, day);
        for (QDate d = from; d <= to && from.daysTo(d) <= 366; d = d.addDays(1))
            m_days.insert(d);
    } else {
        m_days = {day};
        m_anchor = day;
    }
    setSelectedDate(day);
    updateCells();
    emit daysChanged();
    if (OnSelectionChanged)
        widgets_detail::runGuarded([&] { OnSelectionChanged(); });
    if (OnRangeSelected && !m_days.empty())
        widgets_detail::runGuarded([&] { OnRangeSelected(firstSelectedDay(), lastSelectedDay()); });
}

void DateNavigator::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    const bool marked = m_marked.count(date) > 0;
    if (m_days.count(date) || marked) {
        painter->save();
        if (m_days.count(date))
            painter->fillRect(rect.adjusted(1, 1, -1, -1), QColor(0x9C, 0xC2, 0xEC));
        else
            painter->fillRect(rect, palette().base());
        if (marked) {
            QFont f = painter->font();
            f.setBold(true);
            f.setUnderline(true);
            painter->setFont(f);
        }
        painter->setPen(date.month() == monthShown() ? Qt::black : Qt::gray);
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
        return;
    }
    QCalendarWidget::paintCell(painter, rect, date);
}
