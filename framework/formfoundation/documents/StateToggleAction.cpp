#include "framework/formfoundation/documents/StateToggleAction.h"

StateToggleAction::StateToggleAction(const QString& name, Action* first, Action* second,
                                     std::function<bool()> useSecond, QObject* owner)
    : Action(name, first ? first->text() : QString(), owner), m_first(first), m_second(second),
      m_useSecond(std::move(useSecond))
{
    if (m_first) {
        m_firstKey = m_first->shortcut();
        m_first->setShortcut(QKeySequence());
    }
    if (m_second) {
        m_secondKey = m_second->shortcut();
        m_second->setShortcut(QKeySequence());
    }
    setUpdateHandler([this](Action&) { retarget(); });
    // The chosen action's own execute runs its rule once more, so a state that changed
    // since the last update never runs the wrong step.
    setExecuteHandler([this](Action&) {
        if (Action* a = current())
            a->execute();
    });
    retarget();
}

void StateToggleAction::retarget()
{
    m_showsSecond = m_second && m_useSecond && m_useSecond();
    Action* a = current();
    if (!a) {
        setEnabled(false);
        return;
    }
    a->update();
    setText(a->text());
    setIcon(a->icon());
    setHint(a->hint());
    setShortcut(m_showsSecond ? m_secondKey : m_firstKey);
    setEnabled(a->isEnabled() && a->hasExecuteHandler());
}
