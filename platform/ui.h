#pragma once
// The widget interface the pages are written against, and the user-interface services
// they need (message boxes, key state, web addresses, folder browser, ending the program).
//
// A page builds one Window and adds its controls by the names it uses for them
// ("command1", "Label1", "List1", ...). The Window and its controls hold the state
// (texts, enabled, ticked, values) and fire the events; a native peer mirrors that state
// into real windows (platform/win32) or nothing at all (platform/headless, where tests
// find windows and controls by name and act on them through platform/headless/ui_control.h).
//
// Event rules, the same in both builds:
//  - A change event (TextBox::OnChange, CheckBox::OnChange, OptionButton::OnSelected,
//    CheckList::OnItemCheck) fires whenever the value really changes, whether the user or
//    the program changed it; setting the value it already has fires nothing. A handler
//    may change the value again (the new change fires its own event).
//  - Click() is what a user's click does: nothing while the control or its window is
//    disabled or hidden; it returns whether it acted. Pages press their buttons from the
//    keyboard poll the same way.
//  - Handlers run on the user-interface thread, synchronously inside the call that fired
//    them. An exception that escapes a handler travels back to whatever fired it; at the
//    window system's boundary it is shown as an error message and ends the program, so
//    none crosses into the window system.
//  - EndProgram(code) never returns. Pages must not swallow it with catch (...).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlx::platform {

namespace native {
class WindowPeer;
class ControlPeer;
class TimerPeer;
}  // namespace native

// ---------------------------------------------------------------- geometry, fonts, colours

constexpr int kTwipsPerInch = 1440;

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct TwipsSize {
  int width = 0;
  int height = 0;
};

// Rounds to the nearest pixel; negative positions (a label at x = -15) round alike.
int TwipsToPixels(int twips, int dpi);

struct Font {
  std::string face = "宋体";
  double points = 9.0;
  bool bold = false;
};

enum class SystemColor { ButtonFace, ButtonText, GrayText, Highlight, HighlightText, Window, WindowText };

// Either a fixed RGB colour or one of the system's colours, resolved when drawn.
class Color {
 public:
  static constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return Color(false, static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) |
                            (static_cast<uint32_t>(blue) << 16));
  }
  // A colour number as Windows stores it: 0x00BBGGRR (9609633 is a grey).
  static constexpr Color FromColorRef(uint32_t bgr) { return Color(false, bgr & 0xFFFFFFu); }
  static constexpr Color System(SystemColor which) { return Color(true, static_cast<uint32_t>(which)); }

  bool IsSystem() const { return system_; }
  SystemColor SystemIndex() const { return static_cast<SystemColor>(value_); }
  uint32_t ColorRef() const { return value_; }  // only for a fixed colour
  bool operator==(const Color& other) const { return system_ == other.system_ && value_ == other.value_; }
  bool operator!=(const Color& other) const { return !(*this == other); }

 private:
  constexpr Color(bool system, uint32_t value) : system_(system), value_(value) {}
  bool system_;
  uint32_t value_;
};

// A picture of our own making: rows from the top, each pixel 0x00RRGGBB.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

enum class Alignment { Left, Center, Right };

// ---------------------------------------------------------------- controls

class Window;

enum class ControlKind { Label, PushButton, OptionButton, CheckBox, TextBox, CheckList, Picture, Line, ProgressBar };

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  TwipsRect Bounds() const { return bounds_; }
  Window& Parent() const { return parent_; }

  // Caption of a label or button, contents of a text box; empty for the other kinds.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  // Text colour (a line's colour, a progress bar's bar colour).
  Color ForeColor() const { return fore_; }
  void SetForeColor(Color color);
  // Background (a progress bar's track colour).
  Color BackColor() const { return back_; }
  void SetBackColor(Color color);

  void OnClick(std::function<void()> handler) { on_click_ = std::move(handler); }
  // What a user's click does; false when the control cannot be clicked now.
  virtual bool Click();

 protected:
  Control(Window& parent, ControlKind kind, std::string name, TwipsRect bounds, std::string text);
  bool CanBeClicked() const;
  void FireClick();
  void RefreshPeer(int aspect) const;
  virtual void TextChanged() {}

 private:
  friend class Window;
  void AttachPeer(std::unique_ptr<native::ControlPeer> peer);

  Window& parent_;
  ControlKind kind_;
  std::string name_;
  TwipsRect bounds_;
  std::string text_;
  bool enabled_ = true;
  bool visible_ = true;
  Font font_;
  Color fore_ = Color::System(SystemColor::ButtonText);
  Color back_ = Color::System(SystemColor::ButtonFace);
  std::function<void()> on_click_;
  std::unique_ptr<native::ControlPeer> peer_;
};

// What a control's peer must bring up to date.
enum ControlAspect : int {
  kAspectText, kAspectEnabled, kAspectVisible, kAspectFont, kAspectColors,
  kAspectChecked, kAspectItems, kAspectValue, kAspectImage, kAspectAlignment
};

class Label : public Control {
 public:
  Label(Window& parent, std::string name, TwipsRect bounds, std::string text);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);

 private:
  Alignment alignment_ = Alignment::Left;
};

class PushButton : public Control {
 public:
  PushButton(Window& parent, std::string name, TwipsRect bounds, std::string caption);
};

// Option buttons of one window with the same group number exclude each other.
class OptionButton : public Control {
 public:
  OptionButton(Window& parent, std::string name, TwipsRect bounds, std::string caption, int group);
  int Group() const { return group_; }
  bool IsSelected() const { return selected_; }
  // Selecting one clears the others of its group; clearing directly is allowed too.
  void SetSelected(bool selected);
  void OnSelected(std::function<void()> handler) { on_selected_ = std::move(handler); }
  bool Click() override;

 private:
  void Deselect();
  int group_;
  bool selected_ = false;
  std::function<void()> on_selected_;
};

class CheckBox : public Control {
 public:
  CheckBox(Window& parent, std::string name, TwipsRect bounds, std::string caption);
  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked);
  void OnChange(std::function<void()> handler) { on_change_ = std::move(handler); }
  bool Click() override;  // toggles

 private:
  bool checked_ = false;
  std::function<void()> on_change_;
};

enum class TextBoxStyle {
  SingleLine,         // editable, one line
  MultiLineReadOnly,  // several lines, both scroll bars, the user cannot type
};

class TextBox : public Control {
 public:
  TextBox(Window& parent, std::string name, TwipsRect bounds, TextBoxStyle style);
  TextBoxStyle Style() const { return style_; }
  // Whether the user types into it (the read-only multi-line box only shows a text).
  bool IsEditable() const { return style_ == TextBoxStyle::SingleLine; }
  void OnChange(std::function<void()> handler) { on_change_ = std::move(handler); }

 private:
  void TextChanged() override;
  TextBoxStyle style_;
  std::function<void()> on_change_;
};

// A list with a tick box per item.
class CheckList : public Control {
 public:
  struct Item {
    std::string text;
    bool ticked = false;
  };
  CheckList(Window& parent, std::string name, TwipsRect bounds);
  int AddItem(const std::string& text);  // returns its position
  // Replaces every item at once (one rebuild of the drawn list, no OnItemCheck).
  void SetItems(std::vector<Item> items);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& ItemText(int index) const;
  bool IsTicked(int index) const;
  // Fires OnItemCheck(index) when the tick really changes; the handler may set it back.
  void SetTicked(int index, bool ticked);
  void OnItemCheck(std::function<void(int index)> handler) { on_item_check_ = std::move(handler); }
  // The highlighted item, -1 for none.
  int CurrentIndex() const { return current_; }
  void SetCurrentIndex(int index);

 private:
  const Item& At(int index) const;
  std::vector<Item> items_;
  int current_ = -1;
  std::function<void(int)> on_item_check_;
};

class Picture : public Control {
 public:
  Picture(Window& parent, std::string name, TwipsRect bounds);
  const Image& GetImage() const;
  // Drawn stretched to the control's bounds.
  void SetImage(Image image);
  // The same for a picture many windows show: they share its pixels.
  void SetImage(std::shared_ptr<const Image> image);

 private:
  std::shared_ptr<const Image> image_;
};

// A horizontal or vertical line, one pixel thick, drawn in ForeColor().
class Line : public Control {
 public:
  Line(Window& parent, std::string name, TwipsRect bounds, Color color);
};

class ProgressBar : public Control {
 public:
  ProgressBar(Window& parent, std::string name, TwipsRect bounds);
  int Value() const { return value_; }
  void SetValue(int value);  // clamped to 0..100

 private:
  int value_ = 0;
};

// A window-owned timer. Interval 0 never ticks. Start() on a running timer keeps its
// countdown; a new interval restarts it.
class Timer {
 public:
  Timer(Window& parent, std::string name);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  const std::string& Name() const { return name_; }
  Window& Parent() const { return parent_; }
  int Interval() const { return interval_ms_; }
  void SetInterval(int milliseconds);
  bool IsRunning() const { return running_; }
  void Start();
  void Stop();
  void OnTick(std::function<void()> handler) { on_tick_ = std::move(handler); }
  // Called by the platform when the interval has passed; does nothing once stopped.
  void Tick();

 private:
  friend class Window;
  void RefreshPeer() const;
  Window& parent_;
  std::string name_;
  int interval_ms_ = 0;
  bool running_ = false;
  std::function<void()> on_tick_;
  std::unique_ptr<native::TimerPeer> peer_;
};

// ---------------------------------------------------------------- the page window

// What a window's peer must bring up to date.
enum WindowAspect : int { kWindowTitle, kWindowVisible, kWindowTopmost, kWindowPrepared };

// A page's top-level window: fixed single border, no minimise or maximise box, centred
// on the screen, the program's icon; it refuses every request to close it (close box,
// Alt+F4, system menu). It starts hidden.
class Window {
 public:
  // client_size: the inside of the window, below the title bar, in twips.
  Window(std::string name, TwipsSize client_size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  const std::string& Name() const { return name_; }
  TwipsSize ClientSize() const { return client_size_; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // Keeps the window above other programs' windows (position and size unchanged).
  void MakeTopmost();
  bool IsTopmost() const { return topmost_; }

  // The window system's window is made when the window is first shown; Prepare() has it
  // made now, still hidden, so that the work is done while the program waits anyway.
  void Prepare();
  // Show() makes the window visible and then fires OnActivate, every time it is shown.
  void Show();
  void Hide();
  bool IsVisible() const { return visible_; }
  void OnActivate(std::function<void()> handler) { on_activate_ = std::move(handler); }

  // Whether this window is the one the user is typing into. The keyboard poll acts only
  // then, so chords typed into another program never press this page's buttons.
  bool IsForeground() const;
  // Gives the keyboard focus to one of this window's controls: at once if the window is
  // active, else when it next becomes active. From then on the window keeps the focus
  // where the user leaves it (Tab, a click) across hiding and showing.
  void SetFocus(Control& control);
  // The control with the keyboard focus while this window is the foreground window;
  // null when the window is not, or when no control of it has the focus.
  Control* FocusedControl() const;
  // The keyboard focus is in an editable text box of this window: letters typed go there.
  bool IsTypingInTextBox() const;

  Label& AddLabel(std::string name, TwipsRect bounds, std::string text = {});
  PushButton& AddPushButton(std::string name, TwipsRect bounds, std::string caption);
  OptionButton& AddOptionButton(std::string name, TwipsRect bounds, std::string caption, int group = 0);
  CheckBox& AddCheckBox(std::string name, TwipsRect bounds, std::string caption);
  TextBox& AddTextBox(std::string name, TwipsRect bounds, TextBoxStyle style);
  CheckList& AddCheckList(std::string name, TwipsRect bounds);
  Picture& AddPicture(std::string name, TwipsRect bounds);
  // A horizontal (y1 == y2) or vertical (x1 == x2) line.
  Line& AddLine(std::string name, int x1, int y1, int x2, int y2, Color color);
  ProgressBar& AddProgressBar(std::string name, TwipsRect bounds);
  Timer& AddTimer(std::string name);

  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control* FindControl(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const { return dynamic_cast<T*>(FindControl(name)); }
  const std::vector<std::unique_ptr<Timer>>& Timers() const { return timers_; }
  Timer* FindTimer(std::string_view name) const;

 private:
  template <class T, class... Args>
  T& Adopt(Args&&... args);
  void RefreshPeer(int aspect) const;

  std::string name_;
  TwipsSize client_size_;
  std::string title_;
  bool topmost_ = false;
  bool visible_ = false;
  std::function<void()> on_activate_;
  std::unique_ptr<native::WindowPeer> peer_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
};

// ---------------------------------------------------------------- services

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A modal message box over the active page (or on top of everything when none is
// active); returns the button pressed.
MessageAnswer ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                             MessageButtons buttons);

constexpr int kVirtualKeyShift = 0x10;  // letters use their upper-case character code

// The 16-bit state GetAsyncKeyState reports: 0x8000 down now, 0x0001 pressed since the
// last query.
int16_t AsyncKeyState(int virtual_key);
// Non-zero bitwise AND of the Shift state and the key's state.
bool ShiftChordDown(int virtual_key);

// Opens an address with the shell's "open" verb; a failure is not reported.
void OpenWebAddress(const std::string& address);

// The folder browser: file-system folders only, with the given title, no owner window.
// nullopt when the user cancels.
std::optional<std::string> BrowseForFolder(const std::string& title);

// Ends the program at once with an exit code of platform/exit_code.h; never returns.
[[noreturn]] void EndProgram(int exitCode);

// Lets the window messages that are waiting run (repaints, clicks) and returns.
void ProcessPendingMessages();

// The program's message loop, for its entry point: runs the pages' events until one
// of them calls EndProgram(). Returns at once in the headless build.
void RunMessageLoop();

// Pixels per logical inch of the screen.
int ScreenDpi();

}  // namespace qlx::platform
