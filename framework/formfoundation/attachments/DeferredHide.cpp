#include "framework/formfoundation/attachments/DeferredHide.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Guarded.h"

#include <QEvent>
#include <QWidget>

DeferredHide::DeferredHide(QList<QWidget*> AWidgets, int ADelayMs, QObject* AParent)
    : QObject(AParent), FTimer(Clock::createTimer(this, ADelayMs, true))
{
    for (QWidget* w : AWidgets)
        FWidgets << w;
    if (!FWidgets.isEmpty() && FWidgets.first())
        FWidgets.first()->installEventFilter(this);
    connect(FTimer, &ClockTimer::timeout, this, [this] { guarded([this] { hideNow(); }); });
}

DeferredHide::~DeferredHide()
{
    if (!FWidgets.isEmpty() && FWidgets.first())
        FWidgets.first()->removeEventFilter(this);
}

void DeferredHide::request()
{
    if (!FTimer->isActive())
        FTimer->start();
}

void DeferredHide::cancel()
{
    FTimer->stop();
}

bool DeferredHide::pending() const
{
    return FTimer->isActive();
}

void DeferredHide::hideNow()
{
    FTimer->stop();
    for (const QPointer<QWidget>& w : std::as_const(FWidgets))
        if (w)
            w->hide();
    if (onHidden)
        onHidden();
}

bool DeferredHide::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The pointer back on the panel, or the panel shown again: it stays.
    if (AEvent->type() == QEvent::Enter || AEvent->type() == QEvent::Show)
        cancel();
    return QObject::eventFilter(AWatched, AEvent);
}
