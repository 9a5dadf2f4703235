/*
 * Checks timers that hand their messages to a callback given at construction: several run side by
 * side under their own identifiers, setting one again replaces its interval, and a refused setting
 * leaves none running.
 */
#include <gtest/gtest.h>

#include "testsupport.h"
#include "windowtimer.h"

TEST(WindowTimer, DeliversTimerMessagesWithTheIdentifierUntilKilled) {
    QList<tk::TMessage> received;
    tk::TWindowTimer window([&](tk::TMessage& m) { received.append(m); });
    EXPECT_FALSE(window.KillTimer(1));
    ASSERT_TRUE(window.SetTimer(1, 10));
    ASSERT_TRUE(window.SetTimer(5, 10));
    ASSERT_TRUE(testsupport::WaitFor([&] {
        bool one = false, five = false;
        for (const tk::TMessage& m : received) {
            one = one || m.WParam == 1;
            five = five || m.WParam == 5;
        }
        return one && five;
    }));
    EXPECT_EQ(received.front().Msg, tk::WM_TIMER);

    EXPECT_TRUE(window.KillTimer(1));
    EXPECT_TRUE(window.KillTimer(5));
    EXPECT_FALSE(window.IsTimerActive(1));
    // Emptied after the kills, so whatever is in the list at the end arrived later.
    received.clear();
    testsupport::FlushPaints();
    testsupport::GoIdleOnce();
    EXPECT_TRUE(received.isEmpty());
}

TEST(WindowTimer, SettingARunningTimerRestartsIt) {
    int ticks = 0;
    tk::TWindowTimer window([&](tk::TMessage&) { ++ticks; });
    // An interval of 60000 cannot tick twice within the wait of 2000 below, so the ticks show that
    // the second setting took over.
    ASSERT_TRUE(window.SetTimer(1, 60000));
    ASSERT_TRUE(window.SetTimer(1, 10));
    EXPECT_TRUE(testsupport::WaitFor([&] { return ticks >= 2; }, 2000));
}

TEST(WindowTimer, RefusedTimersDoNotRunAndStopTheOldOne) {
    tk::TWindowTimer window([](tk::TMessage&) {});
    ASSERT_TRUE(window.SetTimer(1, 100));
    tk::TWindowTimer::SetRefuseTimers(true);
    EXPECT_FALSE(window.SetTimer(1, 100));
    EXPECT_FALSE(window.IsTimerActive(1));
    tk::TWindowTimer::SetRefuseTimers(false);
    EXPECT_TRUE(window.SetTimer(1, 100));
}
