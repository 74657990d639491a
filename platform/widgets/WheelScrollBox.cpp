#include "platform/widgets/WheelScrollBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

WheelScrollBox::WheelScrollBox(QWidget* parent, const QString& name) : QScrollArea(parent)
{
    setObjectName(name);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    watch(viewport());
}

void WheelScrollBox::watch(QObject* o)
{
    if (!o->isWidgetType())
        return;
    o->installEventFilter(this);
    for (QObject* child : o->children())
        watch(child);
}

void WheelScrollBox::childEvent(QChildEvent* e)
{
    QScrollArea::childEvent(e);
    if (e->added())
        watch(e->child());
}

void WheelScrollBox::scrollByWheel(int delta)
{
    QScrollBar* bar = verticalScrollBar();
    int to = bar->value();
    switch (m_step) {
    case WheelStep::Standard:
        to -= delta * QApplication::wheelScrollLines() * bar->singleStep() / 120;
        break;
    case WheelStep::TenthOfDelta:
        to -= delta / 10;   // integer division, truncating toward zero
        break;
    case WheelStep::IncrementPlus10: {
        const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : (delta < 0 ? -1 : 0));
        to -= notches * (bar->singleStep() + 10);
        break;
    }
    }
    bar->setValue(std::clamp(to, 0, bar->maximum()));
}

void WheelScrollBox::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    if (delta == 0) {
        QScrollArea::wheelEvent(e);
        return;
    }
    scrollByWheel(delta);
    e->accept();
}

bool WheelScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    auto* e = static_cast<QWheelEvent*>(event);
    const int delta = e->angleDelta().y();
    auto* w = qobject_cast<QWidget*>(watched);
    // Nothing under an open drop-down list moves.
    if (delta == 0 || !w || w->window()->windowType() == Qt::Popup)
        return false;
    // A list, grid or memo that can still scroll that way takes the wheel itself.
    for (QObject* o = watched; o && o != this; o = o->parent()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(o);
        if (!area || qobject_cast<QComboBox*>(o))
            continue;
        QScrollBar* bar = area->verticalScrollBar();
        if (bar && bar->maximum() > 0 && (delta > 0 ? bar->value() > bar->minimum() : bar->value() < bar->maximum()))
            return false;
    }
    // Spin boxes, combo boxes and the rest: the page scrolls, their value stays.
    scrollByWheel(delta);
    e->accept();
    return true;
}
