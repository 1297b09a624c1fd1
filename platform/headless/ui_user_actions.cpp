// The simulated user: every action enters the pages the way a window message would.
#include <stdexcept>

#include "platform/headless/ui_environment.h"
#include "platform/ui_native.h"

namespace qlx::platform::headless {

namespace {

bool Reachable(const Control& control) {
  // A control can keep its own visible flag while its window is hidden, so the window is asked
  // too.
  return control.IsEnabled() && control.IsVisible() && control.Parent().IsVisible();
}

// Runs the action at the boundary and reports whether it was taken.
bool Act(bool reachable, const std::function<void()>& action) {
  if (!reachable || ProgramEnded()) return false;
  native::RunAtBoundary(action);
  return true;
}

}  // namespace

bool UserFocus(Control& control) {
  if (!Reachable(control)) return false;
  control.Parent().SetFocus(control);
  return true;
}

bool UserClick(Control& control) {
  // The focus moves before the click. Click()'s own result is dropped, so true means the click was
  // delivered, not that a handler ran.
  return Act(UserFocus(control), [&control] { control.Click(); });
}

bool UserClick(Window& window, const std::string& control_name) {
  Control* control = window.FindControl(control_name);
  if (!control) throw std::invalid_argument("no control " + control_name + " on " + window.Name());
  return UserClick(*control);
}

bool UserType(TextBox& box, const std::string& text) {
  bool editable = box.IsEditable() && UserFocus(box);
  // Replaces the whole text in one change; typing the text already there returns true but fires no
  // OnChange.
  return Act(editable, [&box, &text] { box.SetText(text); });
}

bool UserTick(CheckList& list, int index, bool ticked) {
  // With three items, 0 to 2 pass; -1 or 3 returns false before the focus moves.
  bool exists = index >= 0 && index < list.Count();
  return Act(exists && UserFocus(list), [&list, index, ticked] {
    // Highlighted first, so an OnItemCheck handler already finds this item in CurrentIndex().
    list.SetCurrentIndex(index);
    list.SetTicked(index, ticked);
  });
}

void RunAsEvent(const std::function<void()>& action) {
  if (!ProgramEnded()) native::RunAtBoundary(action);
}

}  // namespace qlx::platform::headless
