/*
 * Controls that only show something: a picture, a line and a progress bar. Their setters store the
 * value and refresh the peer.
 */
#include <algorithm>

#include "platform/ui.h"

namespace qlx::platform {

Picture::Picture(Window& parent, std::string name, TwipsRect bounds)
    : Control(parent, ControlKind::Picture, std::move(name), bounds, {}) {}

const Image& Picture::GetImage() const {
  // Lets the function return a reference even when no image is set; it is shared by all pictures.
  static const Image none;
  return image_ ? *image_ : none;
}

// Moves the image into shared ownership, then takes the same path as an already shared one.
void Picture::SetImage(Image image) { SetImage(std::make_shared<const Image>(std::move(image))); }

void Picture::SetImage(std::shared_ptr<const Image> image) {
  image_ = std::move(image);
  RefreshPeer(kAspectImage);
}

Line::Line(Window& parent, std::string name, TwipsRect bounds, Color color)
    : Control(parent, ControlKind::Line, std::move(name), bounds, {}) {
  SetForeColor(color);
}

ProgressBar::ProgressBar(Window& parent, std::string name, TwipsRect bounds)
    : Control(parent, ControlKind::ProgressBar, std::move(name), bounds, {}) {
  SetForeColor(Color::System(SystemColor::Highlight));
}

void ProgressBar::SetValue(int value) {
  // Clamped before the comparison: 130 becomes 100, and a second 130 causes no refresh.
  value = std::clamp(value, 0, 100);
  if (value == value_) return;
  value_ = value;
  RefreshPeer(kAspectValue);
}

}  // namespace qlx::platform
