/*
 * State and events common to the controls. A setter stores the new value first and then tells the
 * peer which aspect to read again; with no peer attached the state still changes and handlers
 * still run.
 */
#include "platform/ui.h"
#include "platform/ui_native.h"

namespace qlx::platform {

Control::Control(Window& parent, ControlKind kind, std::string name, TwipsRect bounds, std::string text)
    : parent_(parent), kind_(kind), name_(std::move(name)), bounds_(bounds), text_(std::move(text)) {}

Control::~Control() = default;

void Control::AttachPeer(std::unique_ptr<native::ControlPeer> peer) { peer_ = std::move(peer); }

void Control::RefreshPeer(int aspect) const {
  if (peer_) peer_->Refresh(aspect);
}

void Control::SetText(const std::string& text) {
  // Also ends the echo when a peer reports back text that is already stored.
  if (text == text_) return;
  text_ = text;
  RefreshPeer(kAspectText);
  // Runs after the peer is refreshed, so a change handler finds model and peer in step.
  TextChanged();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  RefreshPeer(kAspectEnabled);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  RefreshPeer(kAspectVisible);
}

void Control::SetFont(const Font& font) {
  // Fonts are not compared, so setting the same one again still refreshes the peer.
  font_ = font;
  RefreshPeer(kAspectFont);
}

void Control::SetForeColor(Color color) {
  if (color == fore_) return;
  fore_ = color;
  RefreshPeer(kAspectColors);
}

void Control::SetBackColor(Color color) {
  if (color == back_) return;
  back_ = color;
  RefreshPeer(kAspectColors);
}

// A visible control in a hidden window can't be clicked either.
bool Control::CanBeClicked() const { return enabled_ && visible_ && parent_.IsVisible(); }

void Control::FireClick() {
  if (on_click_) on_click_();
}

bool Control::Click() {
  if (!CanBeClicked()) return false;
  FireClick();
  return true;
}

}  // namespace qlx::platform
