#include "platform/widgets/EnterAsTab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace {
QPointer<EnterAsTabFilter> g_filter;

// A form asks to see keys first through its "keyPreview" property.
bool formHasKeyPreview(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant kp = p->property("keyPreview");
        if (kp.isValid())
            return kp.toBool();
        if (p->isWindow())
            break;
    }
    return false;
}

bool insideItemView(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p))
            return true;
    return false;
}

QComboBox* comboOf(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c;
    if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()))
        return c;
    return nullptr;
}
} // namespace

void focusNextControl(QWidget* from)
{
    if (!from)
        return;
    QWidget* window = from->window();
    // Leave the composite editor the focus sits in (a date edit's inner line edit...).
    QWidget* origin = from;
    while (origin->parentWidget() && origin->parentWidget()->focusProxy() == origin)
        origin = origin->parentWidget();
    QWidget* w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == from)
            return;
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled())
            continue;
        if (origin != from && origin->isAncestorOf(w))
            continue;
        if (w == origin)
            continue;
        if (w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

EnterAsTabFilter::EnterAsTabFilter(QObject* parent) : QObject(parent) {}

EnterAsTabFilter* EnterAsTabFilter::install()
{
    if (!g_filter) {
        g_filter = new EnterAsTabFilter(qApp);
        qApp->installEventFilter(g_filter);
    }
    return g_filter;
}

void EnterAsTabFilter::uninstall()
{
    if (g_filter) {
        qApp->removeEventFilter(g_filter);
        delete g_filter;
    }
}

bool EnterAsTabFilter::installed()
{
    return !g_filter.isNull();
}

bool EnterAsTabFilter::handlesEnterOn(QWidget* w, Qt::KeyboardModifiers modifiers)
{
    if (!w || (modifiers & Qt::ControlModifier))
        return false;
    if (formHasKeyPreview(w) || insideItemView(w))
        return false;
    // Editors may opt out (a lookup combo whose list is open takes Enter to choose a row).
    if (w->property("enterKeepsMeaning").toBool() || (w->parentWidget() && w->parentWidget()->property("enterKeepsMeaning").toBool()))
        return false;
    if (QComboBox* combo = comboOf(w)) {
        if (combo->view() && combo->view()->isVisible())
            return false;
        return true;
    }
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        return true;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return true;
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return true;
    // A check or radio group marks itself so.
    if (w->property("enterAsTab").toBool())
        return true;
    return false;
}

bool EnterAsTabFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
        return false;
    QWidget* focused = QApplication::focusWidget();
    // The key reaches several objects on its way; act once, on the focused widget.
    if (!focused || watched != focused)
        return false;
    if (!handlesEnterOn(focused, ke->modifiers()))
        return false;
    focusNextControl(focused);
    return true;
}
