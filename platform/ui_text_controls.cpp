/*
 * Text-showing controls; the text itself is kept and compared by Control, and these add alignment,
 * style and the change event.
 */
#include "platform/ui.h"

namespace qlx::platform {

Label::Label(Window& parent, std::string name, TwipsRect bounds, std::string text)
    : Control(parent, ControlKind::Label, std::move(name), bounds, std::move(text)) {}

void Label::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  RefreshPeer(kAspectAlignment);
}

TextBox::TextBox(Window& parent, std::string name, TwipsRect bounds, TextBoxStyle style)
    : Control(parent, ControlKind::TextBox, std::move(name), bounds, {}), style_(style) {
  // No peer is attached during construction, so this only stores the colours for it to read later.
  SetBackColor(Color::System(SystemColor::Window));
  SetForeColor(Color::System(SystemColor::WindowText));
}

// Control::SetText() calls this after the text has really changed.
void TextBox::TextChanged() {
  if (on_change_) on_change_();
}

}  // namespace qlx::platform
