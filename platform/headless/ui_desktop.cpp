// Headless window peers: the registry of existing windows, the foreground window and
// the hand-driven clock behind the timers.
#include <algorithm>
#include <limits>

#include "platform/headless/ui_environment.h"
#include "platform/ui_native.h"

namespace qlx::platform::headless {

// Built on first use and the same object from then on; ResetUi assigns into it, so references to
// it stay good.
UiEnvironment& Environment() {
  static UiEnvironment environment;
  return environment;
}

// Keeps its own address in the shared timer list from construction to destruction, which is why it
// cannot be copied.
class HeadlessTimerPeer : public native::TimerPeer {
 public:
  explicit HeadlessTimerPeer(Timer& timer) : timer_(timer) { Environment().timers.push_back(this); }
  ~HeadlessTimerPeer() override {
    auto& timers = Environment().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
  }
  HeadlessTimerPeer(const HeadlessTimerPeer&) = delete;
  HeadlessTimerPeer& operator=(const HeadlessTimerPeer&) = delete;

  void Refresh() override {
    // The countdown starts afresh from the current time: at 100 with an interval of 250 the timer
    // is due at 350. An interval of zero or less gives no due time, as otherwise AdvanceTime would
    // fire it forever without the clock moving.
    due_ = timer_.IsRunning() && timer_.Interval() > 0 ? std::optional<int64_t>(Environment().now_ms + timer_.Interval())
                                                       : std::nullopt;
  }
  std::optional<int64_t> Due() const { return due_; }
  // Moves the countdown on before the handler runs, so a handler that stops or restarts
  // the timer has the last word.
  void Fire() {
    // Needs a due time, which EarliestDueBy has checked.
    due_ = *due_ + timer_.Interval();
    native::RunAtBoundary([this] { timer_.Tick(); });
  }

 private:
  Timer& timer_;
  std::optional<int64_t> due_;
};

namespace {

class HeadlessWindowPeer : public native::WindowPeer {
 public:
  explicit HeadlessWindowPeer(Window& window) : window_(window) { Environment().windows.push_back(&window); }
  ~HeadlessWindowPeer() override {
    auto& environment = Environment();
    auto& windows = environment.windows;
    windows.erase(std::remove(windows.begin(), windows.end(), &window_), windows.end());
    // Without this the environment would keep pointing at a destroyed window.
    if (environment.foreground == &window_) environment.foreground = nullptr;
  }
  HeadlessWindowPeer(const HeadlessWindowPeer&) = delete;
  HeadlessWindowPeer& operator=(const HeadlessWindowPeer&) = delete;

  void Refresh(int aspect) override {
    if (aspect != kWindowVisible) return;
    auto& environment = Environment();
    // Hiding the foreground window leaves none; it does not pass to the window shown before.
    if (window_.IsVisible())
      environment.foreground = &window_;
    else if (environment.foreground == &window_)
      environment.foreground = nullptr;
  }
  bool IsForeground() const override { return Environment().foreground == &window_; }
  void Focus(Control& control) override { focus_ = &control; }
  // The focus is remembered while another window is in front and reported again once this one
  // returns.
  Control* FocusedControl() const override { return IsForeground() ? focus_ : nullptr; }
  std::unique_ptr<native::ControlPeer> CreateControlPeer(Control&) override { return nullptr; }
  std::unique_ptr<native::TimerPeer> CreateTimerPeer(Timer& timer) override {
    return std::make_unique<HeadlessTimerPeer>(timer);
  }

 private:
  Window& window_;
  Control* focus_ = nullptr;
};

HeadlessTimerPeer* EarliestDueBy(int64_t deadline) {
  HeadlessTimerPeer* earliest = nullptr;
  for (HeadlessTimerPeer* timer : Environment().timers) {
    auto due = timer->Due();
    // The strict comparison lets the timer created first win when two are due at the same moment.
    if (due && *due <= deadline && (!earliest || *due < *earliest->Due())) earliest = timer;
  }
  return earliest;
}

}  // namespace

const std::vector<Window*>& Windows() { return Environment().windows; }

Window* FindWindowNamed(const std::string& name) {
  for (Window* window : Windows())
    if (window->Name() == name) return window;
  return nullptr;
}

Window* FindWindowTitled(const std::string& title) {
  for (Window* window : Windows())
    if (window->Title() == title) return window;
  return nullptr;
}

Window* ForegroundWindow() { return Environment().foreground; }
void SetForegroundWindow(Window* window) { Environment().foreground = window; }

void AdvanceTime(int milliseconds) {
  auto& environment = Environment();
  // A negative step counts as zero, so the clock never runs backwards here.
  const int64_t deadline = environment.now_ms + std::max(milliseconds, 0);
  while (!environment.program_ended) {
    // Searched again after every tick, because a handler may start, stop or destroy timers. With
    // intervals of 100 and 250, advancing from 0 to 300 ticks at 100, 200, 250 and 300.
    HeadlessTimerPeer* timer = EarliestDueBy(deadline);
    if (!timer) break;
    // The clock moves before the tick, so the handler sees its own due time and a restart counts
    // from there.
    environment.now_ms = *timer->Due();
    timer->Fire();
  }
  environment.now_ms = deadline;
}

int64_t Now() { return Environment().now_ms; }

void ResetUi() {
  auto& environment = Environment();
  // Living peers still expect to find themselves in these lists, so both survive the assignment
  // below.
  auto windows = std::move(environment.windows);
  auto timers = std::move(environment.timers);
  environment = UiEnvironment{};
  environment.windows = std::move(windows);
  environment.timers = std::move(timers);
  // Old due times belong to the old clock. A running timer with an interval of 250 that was due at
  // 5250 is now due at 250.
  for (HeadlessTimerPeer* timer : environment.timers) timer->Refresh();
}

}  // namespace qlx::platform::headless

namespace qlx::platform::native {

std::unique_ptr<WindowPeer> CreateWindowPeer(Window& window) {
  return std::make_unique<headless::HeadlessWindowPeer>(window);
}

}  // namespace qlx::platform::native
