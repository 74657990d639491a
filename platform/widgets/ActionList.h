#pragma once
// Actions with execute and update handlers, and the list that keeps their enabled,
// checked and visible states current (the update handlers re-run every 150 ms, as the
// rules are evaluated "while the application is idle"; tests call updateNow()).
// A list belonging to a form re-runs them only while the form is on screen: a form in a
// tab behind others, or closed, costs nothing, and its rules run again as it shows.
#include <QAction>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

class Action : public QAction {
    Q_OBJECT
public:
    using Handler = std::function<void(Action&)>;

    // With a widget as owner the action belongs to that form: its shortcut works only
    // while the focus is inside the form (many forms share one window and reuse Esc,
    // Insert, Enter and Delete).
    explicit Action(QObject* owner = nullptr);
    Action(const QString& name, const QString& caption, QObject* owner);

    void setExecuteHandler(Handler handler) { m_execute = std::move(handler); }
    bool hasExecuteHandler() const { return bool(m_execute); }
    void setUpdateHandler(Handler handler) { m_update = std::move(handler); }
    bool hasUpdateHandler() const { return bool(m_update); }

    // Runs the update handler, then the execute handler when enabled. Returns whether a
    // handler ran. Exceptions reach the caller.
    bool execute();
    // Runs the update handler (nothing when there is none).
    void update();

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Hint: tool tip and status tip.
    void setHint(const QString& hint);
    QString hint() const { return toolTip(); }

private:
    Handler m_execute;
    Handler m_update;
    int m_tag = 0;
};

class ActionList : public QObject {
    Q_OBJECT
public:
    explicit ActionList(QObject* parent = nullptr);

    // Creates an action owned by `owner` (the form) and registers it.
    Action* addAction(const QString& name, const QString& caption, QObject* owner);
    void add(Action* action);
    void remove(Action* action);
    const std::vector<QPointer<Action>>& actions() const { return m_actions; }
    Action* find(const QString& name) const;

    // Re-runs every update handler now.
    void updateNow();
    // Stops or restarts the periodic updates.
    void setAutoUpdate(bool on);
    bool autoUpdate() const { return m_autoUpdate; }
    int interval() const { return m_timer.interval(); }
    // Whether the periodic updates are running now (off while the form is hidden).
    bool ticking() const { return m_timer.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void followVisibility();

    std::vector<QPointer<Action>> m_actions;
    QTimer m_timer;
    QPointer<QWidget> m_form;   // the widget the list belongs to, when any
    bool m_autoUpdate = true;
    bool m_shownOnce = false;
};
