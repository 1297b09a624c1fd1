/*
 * Buttons that keep their own selected or checked state and report changes through handlers. User
 * clicks and program calls meet in the same setter, which stores the state, refreshes the peer and
 * then runs the change handler. Click() returns false without effect when the control can't be
 * clicked.
 */
#include "platform/ui.h"

namespace qlx::platform {

PushButton::PushButton(Window& parent, std::string name, TwipsRect bounds, std::string caption)
    : Control(parent, ControlKind::PushButton, std::move(name), bounds, std::move(caption)) {}

OptionButton::OptionButton(Window& parent, std::string name, TwipsRect bounds, std::string caption, int group)
    : Control(parent, ControlKind::OptionButton, std::move(name), bounds, std::move(caption)), group_(group) {}

void OptionButton::SetSelected(bool selected) {
  if (!selected) {
    Deselect();
    return;
  }
  // Selecting the selected button again does nothing, so on_selected_ runs only on a real change.
  if (selected_) return;
  for (const auto& control : Parent().Controls()) {
    auto* sibling = dynamic_cast<OptionButton*>(control.get());
    // Siblings of the group are cleared before this one is set, so on_selected_ finds a single
    // choice. Deselect() runs no handler.
    if (sibling && sibling != this && sibling->group_ == group_) sibling->Deselect();
  }
  selected_ = true;
  RefreshPeer(kAspectChecked);
  if (on_selected_) on_selected_();
}

void OptionButton::Deselect() {
  if (!selected_) return;
  selected_ = false;
  RefreshPeer(kAspectChecked);
}

bool OptionButton::Click() {
  if (!CanBeClicked()) return false;
  SetSelected(true);
  FireClick();
  return true;
}

CheckBox::CheckBox(Window& parent, std::string name, TwipsRect bounds, std::string caption)
    : Control(parent, ControlKind::CheckBox, std::move(name), bounds, std::move(caption)) {}

void CheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  RefreshPeer(kAspectChecked);
  if (on_change_) on_change_();
}

bool CheckBox::Click() {
  if (!CanBeClicked()) return false;
  // The box toggles first, so on_change_ runs before the click handler and both see the new state.
  SetChecked(!checked_);
  FireClick();
  return true;
}

}  // namespace qlx::platform
