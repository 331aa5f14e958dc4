/*
 * Pins down the Timer rules on a VirtualClock: a Timer ticks only after start, fires once per
 * interval counted from when counting began, and calls its callback on each tick. Ticks are logged
 * in milliseconds since the clock began, so each test compares a list of times. Changing the
 * interval or stopping and starting restarts the count, repeating the same interval or start does
 * not, a zero interval never fires, and a tick may set the interval for the next one.
 */
#include <QtTest>

#include "core/link/Timer.h"
#include "core/sim/VirtualClock.h"
#include "support/TestMain.h"

using namespace orvex;

// The timer rule every transfer relies on, on the virtual clock.
class TimerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<VirtualClock> clockHolder;
    std::vector<long long> ticks;  // milliseconds of each tick since the test began
    std::unique_ptr<Timer> timer;

    VirtualClock& clock() { return *clockHolder; }
    // Clock stamps are microseconds; dividing by 1000 gives whole milliseconds.
    void record() { ticks.push_back(clock().now().count() / 1000); }

  private slots:
    void init() {
        clockHolder = std::make_unique<VirtualClock>();
        ticks.clear();
        timer = std::make_unique<Timer>(clock(), [this] { record(); });
    }
    void cleanup() {
        timer.reset();
        clockHolder.reset();
    }

    void ticksEveryIntervalOnceSwitchedOn() {
        timer->setInterval(100);
        QVERIFY(ticks.empty());
        clock().advanceMs(250);
        QVERIFY(ticks.empty());  // an interval alone does not switch it on
        timer->start();
        clock().advanceMs(350);
        // Started at 250 ms with a 100 ms interval, so the 350 ms advance holds ticks at 350, 450
        // and 550.
        QCOMPARE(ticks, (std::vector<long long>{350, 450, 550}));
    }

    void sameIntervalOrSwitchingOnAgainChangesNothing() {
        timer->setInterval(100);
        timer->start();
        clock().advanceMs(60);
        timer->setInterval(100);
        timer->start();
        clock().advanceMs(40);
        // The repeated setInterval and start at 60 ms kept the first count, so the tick still fell
        // at 100.
        QCOMPARE(ticks, (std::vector<long long>{100}));
    }

    void differentIntervalRestartsTheCount() {
        timer->setInterval(2000);
        timer->start();
        clock().advanceMs(500);
        timer->setInterval(1000);
        clock().advanceMs(999);
        QVERIFY(ticks.empty());
        clock().advanceMs(1);
        // The count restarted at 500 ms with the new interval, giving 1500 rather than 1000 or
        // 2000.
        QCOMPARE(ticks, (std::vector<long long>{1500}));
    }

    void switchingOffAndOnRestartsTheCount() {
        timer->setInterval(100);
        timer->start();
        clock().advanceMs(70);
        timer->stop();
        timer->start();
        clock().advanceMs(99);
        QVERIFY(ticks.empty());
        clock().advanceMs(1);
        // Counting restarted at 70 ms, so the first tick comes at 170.
        QCOMPARE(ticks, (std::vector<long long>{170}));
    }

    void intervalChangedWhileOffOnlyTakesEffectWhenOn() {
        timer->setInterval(100);
        timer->start();
        timer->stop();
        timer->setInterval(300);
        clock().advanceMs(1000);
        QVERIFY(ticks.empty());
        QVERIFY(!timer->isEnabled());
        timer->start();
        clock().advanceMs(300);
        // The 300 ms interval counts from the start at 1000 ms, so the tick falls at 1300.
        QCOMPARE(ticks, (std::vector<long long>{1300}));
    }

    // With no interval set the timer is enabled but never fires.
    void zeroIntervalNeverTicks() {
        timer->start();
        clock().advanceMs(1000);
        QVERIFY(ticks.empty());
        QVERIFY(timer->isEnabled());
    }

    void aTickMayChangeItsOwnInterval() {
        timer = std::make_unique<Timer>(clock(), [this] {
            record();
            timer->setInterval(5);
        });
        timer->setInterval(15);
        timer->start();
        clock().advanceMs(30);
        // The tick at 15 sets 5 ms, and each later tick comes 5 ms after the one before: 20, 25,
        // 30.
        QCOMPARE(ticks, (std::vector<long long>{15, 20, 25, 30}));
    }
};

ORVEX_TEST_APPLESS_MAIN(TimerTest)
#include "tst_timer.moc"
