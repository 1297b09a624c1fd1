#pragma once
// Between the widget model of ui.h and the code that draws it. The model keeps every
// state and fires every event; a peer only mirrors that state into the window system
// and reports the user's actions back through the model's own setters.
#include <functional>
#include <memory>

#include "platform/ui.h"

namespace qlx::platform::native {

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  // aspect: a ControlAspect; the peer reads the new state from its control.
  virtual void Refresh(int aspect) = 0;
};

class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  // The timer was started, stopped or given a new interval.
  virtual void Refresh() = 0;
};

class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  // aspect: a WindowAspect.
  virtual void Refresh(int aspect) = 0;
  virtual bool IsForeground() const = 0;
  virtual void Focus(Control& control) = 0;
  virtual Control* FocusedControl() const = 0;
  // May return null where a kind needs nothing drawn.
  virtual std::unique_ptr<ControlPeer> CreateControlPeer(Control& control) = 0;
  virtual std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) = 0;
};

std::unique_ptr<WindowPeer> CreateWindowPeer(Window& window);

// Thrown by EndProgram() where the process cannot simply exit (the headless build), so
// the pages' code unwinds; the outermost event dispatch stops it.
struct ProgramEndSignal {};

// True once EndProgram() ran; events are not dispatched any more.
bool ProgramHasEnded();

// Runs what comes from outside the pages (a window message, a test's simulated user)
// at the boundary: an escaping exception is shown as an error message and ends the
// program, the end of the program stops at the outermost boundary, and nothing runs
// once the program has ended.
void RunAtBoundary(const std::function<void()>& action);

}  // namespace qlx::platform::native
