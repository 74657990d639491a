#include "platform/widgets/ActionList.h"

#include "platform/widgets/WidgetGuard.h"

#include <QWidget>

Action::Action(QObject* owner) : QAction(owner)
{
    if (auto* w = qobject_cast<QWidget*>(owner)) {
        setShortcutContext(Qt::WidgetWithChildrenShortcut);
        w->addAction(this);
    }
    connect(this, &QAction::triggered, this, [this] {
        widgets_detail::runGuarded([this] {
            if (m_execute)
                m_execute(*this);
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
    m_execute(*this);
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
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // A rule that fails now is tried again at the next tick; it must not flood the user.
        for (const auto& a : m_actions)
            if (a && a->hasUpdateHandler()) {
                try {
                    a->update();
                } catch (...) {
                }
            }
    });
    m_timer.start();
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
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}
