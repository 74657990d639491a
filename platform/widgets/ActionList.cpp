#include "platform/widgets/ActionList.h"

#include "platform/widgets/WidgetGuard.h"

#include <QEvent>
#include <QWidget>

Action::Action(QObject* owner) : QAction(owner)
{
    if (auto* w = qobject_cast<QWidget*>(owner)) {
        setShortcutContext(Qt::WidgetWithChildrenShortcut);
        w->addAction(this);
    }
    connect(this, &QAction::triggered, this, [this] {
        widgets_detail::runGuarded([this] {
            // A copy runs: a handler that takes itself off (or puts another) while it
            // runs is still there until it returns.
            if (const Handler run = m_execute)
                run(*this);
        });
    });
}

Action::Action(const QString& name, const QString& caption, QObject* owner) : Action(owner)
{
    setObjectName(name);
    setText(caption);
}

bool Action::execute()
{
    update();
    if (!isEnabled() || !m_execute)
        return false;
    const Handler run = m_execute;   // as on a trigger: the handler outlives its own removal
    run(*this);
    return true;
}

void Action::update()
{
    if (m_update)
        m_update(*this);
}

void Action::setHint(const QString& hint)
{
    setToolTip(hint);
    setStatusTip(hint);
}

ActionList::ActionList(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(150);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    // The form the list belongs to: the nearest widget it hangs from.
    for (QObject* o = parent; o && !m_form; o = o->parent())
        m_form = qobject_cast<QWidget*>(o);
    if (m_form)
        m_form->installEventFilter(this);
    followVisibility();
}

void ActionList::tick()
{
    // A rule that fails now is tried again at the next tick; it must not flood the user.
    for (const auto& a : m_actions)
        if (a && a->hasUpdateHandler()) {
            try {
                a->update();
            } catch (...) {
            }
        }
}

void ActionList::followVisibility()
{
    // A form never shown yet (one being built, or driven by code alone) keeps its rules
    // current; one that has been on screen follows it.
    if (m_form && m_form->isVisible())
        m_shownOnce = true;
    const bool hidden = m_form && m_shownOnce && !m_form->isVisible();
    const bool run = m_autoUpdate && !hidden;
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run && m_timer.isActive())
        m_timer.stop();
}

bool ActionList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool wasRunning = m_timer.isActive();
        followVisibility();
        // Back on screen: the rules run at once, not a tick later.
        if (!wasRunning && m_timer.isActive())
            QMetaObject::invokeMethod(this, [this] { tick(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

Action* ActionList::addAction(const QString& name, const QString& caption, QObject* owner)
{
    auto* a = new Action(name, caption, owner ? owner : this);
    add(a);
    return a;
}

void ActionList::add(Action* action)
{
    if (!action)
        return;
    for (const auto& a : m_actions)
        if (a == action)
            return;
    m_actions.emplace_back(action);
}

void ActionList::remove(Action* action)
{
    std::erase_if(m_actions, [action](const QPointer<Action>& a) { return a == action || !a; });
}

Action* ActionList::find(const QString& name) const
{
    for (const auto& a : m_actions)
        if (a && a->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

void ActionList::updateNow()
{
    std::erase_if(m_actions, [](const QPointer<Action>& a) { return !a; });
    const auto copy = m_actions;
    for (const auto& a : copy)
        if (a)
            a->update();
}

void ActionList::setAutoUpdate(bool on)
{
    m_autoUpdate = on;
    followVisibility();
}
