#pragma once
// A panel hidden a short while after the user moved on (the attachments of a list,
// hidden a second after the focused row changed): the first request starts the delay
// and later ones do not restart it; the pointer coming back onto the panel, or the
// panel being shown again, cancels it. The timer comes from the clock, so tests move a
// ManualClock instead of waiting.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class ClockTimer;
class QWidget;

class DeferredHide : public QObject {
    Q_OBJECT
public:
    // AWidgets: the panel first, then what goes with it (its splitter).
    DeferredHide(QList<QWidget*> AWidgets, int ADelayMs = 1000, QObject* AParent = nullptr);
    ~DeferredHide() override;

    // Starts the delay, unless it is already running.
    void request();
    void cancel();
    bool pending() const;
    // Hides the widgets now (and cancels the delay).
    void hideNow();
    // Runs after the widgets were hidden.
    std::function<void()> onHidden;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QList<QPointer<QWidget>> FWidgets;
    ClockTimer* FTimer;
};
