/*
 * A timer's running state and interval, mirrored by a peer that reports back through Tick().
 */
#include "platform/ui.h"
#include "platform/ui_native.h"

namespace qlx::platform {

Timer::Timer(Window& parent, std::string name) : parent_(parent), name_(std::move(name)) {}

Timer::~Timer() = default;

void Timer::RefreshPeer() const {
  if (peer_) peer_->Refresh();
}

void Timer::SetInterval(int milliseconds) {
  // Negative intervals become 0, with which Tick() never runs the handler.
  if (milliseconds < 0) milliseconds = 0;
  if (milliseconds == interval_ms_) return;
  interval_ms_ = milliseconds;
  // A stopped timer's peer is told by Start() instead.
  if (running_) RefreshPeer();
}

void Timer::Start() {
  if (running_) return;
  running_ = true;
  RefreshPeer();
}

void Timer::Stop() {
  if (!running_) return;
  running_ = false;
  RefreshPeer();
}

void Timer::Tick() {
  // Drops a tick that arrives after Stop().
  if (!running_ || interval_ms_ == 0 || !on_tick_) return;
  on_tick_();
}

}  // namespace qlx::platform
