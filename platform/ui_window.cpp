/*
 * Holds a window's state and owns its controls and timers, while a peer mirrors them into the
 * window system. Adding a control or timer stores the object first and then asks the window's peer
 * for a matching child peer. Setters store a value before refreshing, because the peer reads it
 * back from here. Without a peer the state still works, but nothing has the focus or is in the
 * foreground.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/ui.h"
#include "platform/ui_native.h"

namespace qlx::platform {

Window::Window(std::string name, TwipsSize client_size)
    : name_(std::move(name)), client_size_(client_size), peer_(native::CreateWindowPeer(*this)) {}

Window::~Window() {
  // Children go before the window that holds them.
  timers_.clear();
  // The timers are already gone, so none of them can tick while the controls are being destroyed.
  controls_.clear();
}

void Window::RefreshPeer(int aspect) const {
  if (peer_) peer_->Refresh(aspect);
}

void Window::SetTitle(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  RefreshPeer(kWindowTitle);
}

void Window::MakeTopmost() {
  topmost_ = true;
  RefreshPeer(kWindowTopmost);
}

// Changes no state here; it only passes the request to the peer.
void Window::Prepare() { RefreshPeer(kWindowPrepared); }

void Window::Show() {
  if (visible_) {
    // Showing a visible window again reaches the peer but does not run on_activate_ a second time.
    RefreshPeer(kWindowVisible);
    return;
  }
  visible_ = true;
  RefreshPeer(kWindowVisible);
  // Runs last, so the handler finds the window marked visible and its controls clickable.
  if (on_activate_) on_activate_();
}

void Window::Hide() {
  if (!visible_) return;
  visible_ = false;
  RefreshPeer(kWindowVisible);
}

bool Window::IsForeground() const { return peer_ && peer_->IsForeground(); }

void Window::SetFocus(Control& control) {
  // A control of another window is ignored.
  if (peer_ && &control.Parent() == this) peer_->Focus(control);
}

Control* Window::FocusedControl() const { return peer_ ? peer_->FocusedControl() : nullptr; }

bool Window::IsTypingInTextBox() const {
  // With no focused control the cast gets null and yields null, so the answer is false.
  const auto* box = dynamic_cast<const TextBox*>(FocusedControl());
  return box != nullptr && box->IsEditable();
}

// Builds a control of type T with this window as its parent. The list holds pointers, so the
// returned reference stays valid when the list grows and ends with the window.
template <class T, class... Args>
T& Window::Adopt(Args&&... args) {
  auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
  T& adopted = *control;
  controls_.push_back(std::move(control));
  // The control is complete and in the list before its peer is made. A null peer is fine:
  // RefreshPeer() then does nothing.
  if (peer_) adopted.AttachPeer(peer_->CreateControlPeer(adopted));
  return adopted;
}

Label& Window::AddLabel(std::string name, TwipsRect bounds, std::string text) {
  return Adopt<Label>(std::move(name), bounds, std::move(text));
}

PushButton& Window::AddPushButton(std::string name, TwipsRect bounds, std::string caption) {
  return Adopt<PushButton>(std::move(name), bounds, std::move(caption));
}

OptionButton& Window::AddOptionButton(std::string name, TwipsRect bounds, std::string caption, int group) {
  return Adopt<OptionButton>(std::move(name), bounds, std::move(caption), group);
}

CheckBox& Window::AddCheckBox(std::string name, TwipsRect bounds, std::string caption) {
  return Adopt<CheckBox>(std::move(name), bounds, std::move(caption));
}

TextBox& Window::AddTextBox(std::string name, TwipsRect bounds, TextBoxStyle style) {
  return Adopt<TextBox>(std::move(name), bounds, style);
}

CheckList& Window::AddCheckList(std::string name, TwipsRect bounds) {
  return Adopt<CheckList>(std::move(name), bounds);
}

Picture& Window::AddPicture(std::string name, TwipsRect bounds) { return Adopt<Picture>(std::move(name), bounds); }

Line& Window::AddLine(std::string name, int x1, int y1, int x2, int y2, Color color) {
  // Zero thickness in twips: the peer draws it one pixel thick.
  TwipsRect bounds{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  // The ends may come in either order: (300, 50) to (100, 50) gives left 100, top 50, width 200,
  // height 0.
  return Adopt<Line>(std::move(name), bounds, color);
}

ProgressBar& Window::AddProgressBar(std::string name, TwipsRect bounds) {
  return Adopt<ProgressBar>(std::move(name), bounds);
}

Timer& Window::AddTimer(std::string name) {
  auto timer = std::make_unique<Timer>(*this, std::move(name));
  Timer& adopted = *timer;
  timers_.push_back(std::move(timer));
  // Same order as in Adopt(): the timer is owned by the window before its peer refers to it.
  if (peer_) adopted.peer_ = peer_->CreateTimerPeer(adopted);
  return adopted;
}

// Names are not checked for duplicates when added; the first control added under a name is found,
// or null if there is none.
Control* Window::FindControl(std::string_view name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

Timer* Window::FindTimer(std::string_view name) const {
  for (const auto& timer : timers_)
    if (timer->Name() == name) return timer.get();
  return nullptr;
}

}  // namespace qlx::platform
