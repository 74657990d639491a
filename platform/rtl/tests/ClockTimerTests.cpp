// Timers made by the clock: on a manual clock they fire while it is advanced, in the
// order they fall due and at their own time; on the system clock they are Qt timers.
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/DateTimeUtil.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(ClockTimer, ManualClockFiresDueTimersInOrderAtTheirTime)
{
    QObject owner;
    // Made before the clock is installed: it runs on the clock installed when started.
    ClockTimer* idle = Clock::createTimer(&owner, 20000, true);
    ManualClock clock(naive::dateTime(2024, 3, 1, 8, 0));
    ScopedClock scoped(clock);
    ClockTimer* tick = Clock::createTimer(&owner, 7000);
    QStringList fired;
    QObject::connect(idle, &ClockTimer::timeout, &owner, [&] { fired << "idle@" + naive::now().toString("mm:ss"); });
    QObject::connect(tick, &ClockTimer::timeout, &owner, [&] { fired << "tick@" + naive::now().toString("mm:ss"); });
    idle->start();
    tick->start();
    EXPECT_EQ(clock.pendingTimers(), 2);

    clock.advanceSecs(19);
    EXPECT_EQ(fired, (QStringList{"tick@00:07", "tick@00:14"}));
    EXPECT_TRUE(idle->isActive());
    clock.advanceSecs(1);
    EXPECT_EQ(fired, (QStringList{"tick@00:07", "tick@00:14", "idle@00:20"}));
    EXPECT_FALSE(idle->isActive());   // single shot
    EXPECT_TRUE(tick->isActive());
    clock.advanceSecs(2);
    EXPECT_EQ(fired.last(), "tick@00:21");
    EXPECT_EQ(naive::now(), naive::dateTime(2024, 3, 1, 8, 0, 22));

    // Restarting counts from now; a stopped timer never fires.
    fired.clear();
    tick->stop();
    idle->start(5000);
    clock.advanceSecs(4);
    idle->start();
    clock.advanceSecs(4);
    EXPECT_TRUE(fired.isEmpty());
    clock.advanceSecs(1);
    EXPECT_EQ(fired, QStringList{"idle@00:31"});
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(ClockTimer, SingleShotsDieWithTheirContextAndTimersWithTheirClock)
{
    auto clock = std::make_unique<ManualClock>(naive::dateTime(2024, 3, 1, 8, 0));
    ScopedClock scoped(*clock);
    int ran = 0;
    auto context = std::make_unique<QObject>();
    QObject keeper;
    Clock::singleShot(1000, context.get(), [&] { ++ran; });
    Clock::singleShot(1000, &keeper, [&] { ran += 10; });
    context.reset();
    clock->advanceSecs(1);
    EXPECT_EQ(ran, 10);
    clock->advanceSecs(5);
    EXPECT_EQ(ran, 10);   // once

    // A handler that stops another timer due at the same time keeps it from firing.
    ClockTimer* first = Clock::createTimer(&keeper, 500, true);
    ClockTimer* second = Clock::createTimer(&keeper, 500, true);
    QObject::connect(first, &ClockTimer::timeout, &keeper, [&] { second->stop(); });
    QObject::connect(second, &ClockTimer::timeout, &keeper, [&] { ++ran; });
    first->start();
    second->start();
    clock->advanceSecs(1);
    EXPECT_EQ(ran, 10);

    // A clock freed with a timer armed leaves it stopped.
    ClockTimer* orphan = Clock::createTimer(&keeper, 500, true);
    orphan->start();
    clock.reset();
    EXPECT_FALSE(orphan->isActive());
    Clock::setInstance(nullptr);
    orphan->stop();
}

TEST(ClockTimer, SystemClockTimersRunOnTheEventLoop)
{
    QObject owner;
    ClockTimer* t = Clock::createTimer(&owner, 1, true);
    int fired = 0;
    QObject::connect(t, &ClockTimer::timeout, &owner, [&] { ++fired; });
    t->start();
    EXPECT_TRUE(t->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 5000));
    EXPECT_FALSE(t->isActive());
    bool ran = false;
    Clock::singleShot(1, &owner, [&] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
}
