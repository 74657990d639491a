#pragma once
// One bar button standing for two actions of which the focused row's state allows one
// (close and reopen a document, "Cerrar Documento" F2 / "Abrir Documento" F3): on every
// update it runs the chosen action's own rule and takes that action's caption, image,
// hint, shortcut, enabled state and handler. The two actions keep their rules and
// handlers (a permission gate that removes a handler disables the button for that
// state); their shortcuts move to the button, so a key never belongs to two actions.
//
//   acContabilizar = new StateToggleAction("acContabilizar", acAsentar, acDesAsentar,
//                                          [this] { return estado() == "CE"; }, this);
//   acManager->add(acContabilizar);
#include "platform/widgets/ActionList.h"

#include <QKeySequence>
#include <QPointer>
#include <functional>

class StateToggleAction : public Action {
    Q_OBJECT
public:
    // useSecond tells, at each update, whether the second action is the one shown.
    StateToggleAction(const QString& name, Action* first, Action* second, std::function<bool()> useSecond,
                      QObject* owner);

    // The action the button stands for since the last update.
    Action* current() const { return m_showsSecond ? m_second.data() : m_first.data(); }
    Action* first() const { return m_first; }
    Action* second() const { return m_second; }
    // The shortcuts the two actions brought (the button takes the chosen one's).
    QKeySequence firstShortcut() const { return m_firstKey; }
    QKeySequence secondShortcut() const { return m_secondKey; }

private:
    void retarget();

    QPointer<Action> m_first;
    QPointer<Action> m_second;
    std::function<bool()> m_useSecond;
    QKeySequence m_firstKey;
    QKeySequence m_secondKey;
    bool m_showsSecond = false;
};
