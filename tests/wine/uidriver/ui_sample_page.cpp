// A sample wizard page built from the widgets, for the UI driver's Wine scenario: the
// frame, header band, picture, texts, options, list, check box, progress bar, button
// row, web link and keyboard poll that the real pages use, with handlers whose effects
// the driver can read back.
#include <string>

#include "platform/ui.h"

namespace {

using namespace qlx::platform;

constexpr char kSuffix[] = "\\示例\\QLX4.0";

// Appends 64 x 48 = 3072 pixels row by row. Both gradients peak at 237 (0x30 + 63 * 3 and 0x60 +
// 47 * 3), so neither spills out of its 8 bits into the next channel; a larger image would need
// smaller steps.
Image LogoImage() {
  Image image{64, 48, {}};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.pixels.push_back(static_cast<uint32_t>((0x30 + x * 3) << 16 | (0x60 + y * 3) << 8 | 0xC0));
  return image;
}

// The size test must come first: with a tail longer than the text, the unsigned subtraction would
// wrap.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The page owns its window, and the controls are references obtained from it. Those that handlers
// or Poll use later are members, created before the constructor body runs; the others are only
// needed while building.
class SamplePage {
 public:
  explicit SamplePage(const std::string& name) : window_(name, {7425, 5430}) {
    window_.SetTitle("示例QLX4.0安装程序");
    BuildHeader();
    BuildBody();
    BuildButtonRow();
    poll_.SetInterval(80);
    poll_.OnTick([this] { Poll(); });
  }

  void Show() {
    window_.MakeTopmost();
    window_.Show();
    poll_.Start();
  }

 private:
  void BuildHeader() {
    Label& title = window_.AddLabel("Label1", {0, 0, 6270, 555}, std::string(59, ' ') + "许可协议");
    title.SetFont(Font{"宋体", 9, true});
    Label& prompt = window_.AddLabel("Label2", {-15, 480, 6255, 420}, "   请仔细阅读以下许可协议。");
    for (Label* band : {&title, &prompt}) band->SetBackColor(Color::System(SystemColor::HighlightText));
    Picture& logo = window_.AddPicture("Picture1", {6255, 0, 1170, 885});
    logo.SetImage(LogoImage());
    logo.OnClick([] { OpenWebAddress("http://www.example.com"); });
    window_.AddLine("Line1", 0, 885, 7425, 885, Color::Rgb(0x80, 0x80, 0x80));
  }

  void BuildBody() {
    TextBox& licence = window_.AddTextBox("Text1", {285, 1000, 6855, 1300}, TextBoxStyle::MultiLineReadOnly);
    licence.SetText(
        "【重要须知】—请认真阅读：\r\n1. 本软件的一切知识产权归作者所有，用户只获得使用权。这一行特意写得很长，以便出现水平滚动条。\r\n"
        "2. 用户可以下载、安装和使用本软件。\r\n3. 用户不得出售或出租本软件的任何部分。");
    OptionButton& agree = window_.AddOptionButton("Option1", {285, 2400, 3400, 255}, "我同意该许可协议的条款");
    OptionButton& refuse = window_.AddOptionButton("Option2", {285, 2670, 3400, 255}, "我不同意该许可协议的条款");
    // Selected before the handlers are attached, so the initial state of next_ doesn't come from
    // here but from BuildButtonRow, which disables it.
    refuse.SetSelected(true);
    agree.OnSelected([this] { next_.SetEnabled(true); });
    refuse.OnSelected([this] { next_.SetEnabled(false); });

    // Keeps the suffix on whatever folder is entered: "D:\Apps" becomes "D:\Apps\示例\QLX4.0". If
    // SetText raises another change, the text already ends in kSuffix and the handler stops there;
    // without the test it would append forever.
    folder_.OnChange([this] {
      if (!EndsWith(folder_.Text(), kSuffix)) folder_.SetText(folder_.Text() + kSuffix);
    });
    window_.AddCheckBox("Check1", {285, 3400, 3400, 255}, "了解更多软件").SetChecked(true);

    versions_.AddItem("[Win64]For AutoCAD2020简体中文");
    versions_.AddItem("[Win32]For AutoCAD2014简体中文(未安装AutoCAD)");
    versions_.SetTicked(0, true);
    // A closing bracket marks an item that can't stay ticked: the second one ends in
    // "(未安装AutoCAD)" and is unticked again, the first is left alone.
    versions_.OnItemCheck([this](int index) {
      if (EndsWith(versions_.ItemText(index), ")")) versions_.SetTicked(index, false);
    });

    progress_.SetForeColor(Color::Rgb(0, 255, 0));
    progress_.SetBackColor(Color::Rgb(255, 255, 255));
    progress_.SetValue(5);
    Label& link = window_.AddLabel("Label4", {285, 4400, 6855, 255}, "更多软件点击www.example.com");
    link.SetAlignment(Alignment::Right);
    link.SetForeColor(Color::System(SystemColor::GrayText));
    window_.AddLine("Line2", 0, 4680, 7425, 4680, Color::Rgb(0xC0, 0xC0, 0xC0));
  }

  void BuildButtonRow() {
    back_.SetEnabled(false);
    back_.SetForeColor(Color::FromColorRef(9609633));  // the grey of the always disabled buttons
    next_.SetEnabled(false);
    // The first click moves the bar from 5 to 30 and shows "已前进1步", the second gives 55 and
    // "已前进2步".
    next_.OnClick([this] {
      ++steps_;
      progress_.SetValue(progress_.Value() + 25);
      status_.SetText("已前进" + std::to_string(steps_) + "步");
    });
    cancel_.OnClick([this] { ConfirmCancel(); });
  }

  // Polling pauses while the box is open, so a tick in that time can't click a button and stack a
  // second box. It resumes only when the answer isn't Yes.
  void ConfirmCancel() {
    poll_.Stop();
    if (ShowMessageBox("安装尚未完成，是否真的要退出安装？", "提示", MessageIcon::Question, MessageButtons::YesNo) ==
        MessageAnswer::Yes)
      EndProgram(0);
    poll_.Start();
  }

  // The key state isn't tied to a window, so the foreground test keeps a page from reacting to
  // chords meant for another one. A chord is noticed only if it is still held at a tick, and one
  // tick clicks at most one button.
  void Poll() {
    for (auto [letter, button] : {std::pair{'B', &back_}, std::pair{'N', &next_}, std::pair{'C', &cancel_}}) {
      if (window_.IsForeground() && ShiftChordDown(letter)) {
        button->Click();
        return;
      }
    }
  }

  // Must stay the first member: the initialisers below call it, and members are initialised in
  // declaration order.
  Window window_;
  TextBox& folder_ = window_.AddTextBox("Text2", {285, 3000, 3400, 285}, TextBoxStyle::SingleLine);
  CheckList& versions_ = window_.AddCheckList("List1", {3900, 2400, 3240, 1200});
  ProgressBar& progress_ = window_.AddProgressBar("ProgressBar1", {285, 3750, 6855, 255});
  Label& status_ = window_.AddLabel("Label3", {285, 4050, 4000, 255}, "就绪");
  PushButton& back_ = window_.AddPushButton("command1", {3000, 4920, 1095, 315}, "<返回(B)");
  PushButton& next_ = window_.AddPushButton("command2", {4440, 4920, 1095, 315}, "下一步<N>");
  PushButton& cancel_ = window_.AddPushButton("command3", {5880, 4920, 1095, 315}, "取消(C)");
  Timer& poll_ = window_.AddTimer("Timer1");
  int steps_ = 0;
};

}  // namespace

// The first argument names the page's window (default "SamplePage"), so a scenario can
// open a second page that takes the foreground.
int main(int argc, char** argv) {
  SamplePage page(argc > 1 ? argv[1] : "SamplePage");
  page.Show();
  RunMessageLoop();
  return 0;
}
