#include "ui_fixture.h"

namespace qlx::platform {
namespace {

using headless::AdvanceTime;
using headless::Now;

// A running timer ticks at each multiple of its interval; stopping it in its own handler ends the ticks.
TEST_F(UiTest, TimerTicksEveryIntervalUntilStopped) {
  Timer& poll = page.AddTimer("Timer1");
  poll.SetInterval(80);
  std::vector<int64_t> ticks;
  poll.OnTick([&] {
    ticks.push_back(Now());
    if (ticks.size() == 3) poll.Stop();
  });
  AdvanceTime(1000);  // not started yet
  poll.Start();
  AdvanceTime(239);
  EXPECT_EQ(ticks, (std::vector<int64_t>{1080, 1160}));
  AdvanceTime(1000);
  EXPECT_EQ(ticks, (std::vector<int64_t>{1080, 1160, 1240}));
}

// Start on a running timer keeps the countdown; a new interval restarts it; interval 0 never ticks.
TEST_F(UiTest, TimerCountdownRules) {
  Timer& poll = page.AddTimer("Timer1");
  int ticks = 0;
  poll.OnTick([&] { ++ticks; });
  poll.Start();
  AdvanceTime(500);
  EXPECT_EQ(ticks, 0);

  poll.SetInterval(100);
  AdvanceTime(60);
  poll.Start();
  AdvanceTime(40);
  EXPECT_EQ(ticks, 1);

  AdvanceTime(60);
  poll.SetInterval(80);  // restarts: next tick 80 ms from now
  AdvanceTime(70);
  EXPECT_EQ(ticks, 1);
  AdvanceTime(10);
  EXPECT_EQ(ticks, 2);
}

// Timers of two pages interleave in time order.
TEST_F(UiTest, TimersOfSeveralWindowsTickInTimeOrder) {
  Window other("Form2", {7425, 5430});
  Timer& fast = page.AddTimer("Timer1");
  Timer& slow = other.AddTimer("Timer1");
  std::string order;
  fast.OnTick([&] { order += 'f'; });
  slow.OnTick([&] { order += 's'; });
  fast.SetInterval(30);
  slow.SetInterval(50);
  fast.Start();
  slow.Start();
  AdvanceTime(100);
  EXPECT_EQ(order, "fsffs");  // 30 50 60 90 100
}

}  // namespace
}  // namespace qlx::platform
