/*
 * Builds the controls that wizard pages share, at fixed places in twips, with widths that reach
 * the right edge taken from the window's client size. Side pages and middle pages use the same
 * separator, web link and button row, and differ in their picture and in the header band. The
 * structs handed back hold references to the window's controls, so they are of use only as long as
 * those controls exist.
 */
#include "wizard/wizard_frame.h"

#include <cstdint>
#include <string>
#include <utility>

#include "wizard/page_pictures.h"

namespace qlx::wizard {

namespace {

using platform::Color;
using platform::SystemColor;
using platform::TwipsRect;

// The row ends at 4920 + 315 = 5235, within the lower of the two page heights, 5400.
constexpr int kButtonTop = 4920;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 315;
constexpr int kSeparatorY = 4680;
// The prompt label ends here (480 + 405 = 885) and the header picture is this tall, so a change
// here must be matched in the label.
constexpr int kHeaderLineY = 885;
// The picture takes the rest of the width: 7425 - 6270 = 1155 on a page of kPageSize. The prompt
// label starts at -15 and is 15 wider, so it ends at 6270 too.
constexpr int kHeaderTextWidth = 6270;
constexpr Color kLineColor = Color::Rgb(0xC0, 0xC0, 0xC0);
constexpr uint32_t kAlwaysDisabledCaptionColour = 9609633;

int WindowWidth(const platform::Window& window) { return window.ClientSize().width; }

ButtonRow AddButtonRow(platform::Window& window, const std::string& nextCaption) {
  // Braced initialisers are evaluated left to right, so the buttons are added in the order Back,
  // Next, Cancel.
  return ButtonRow{
      AddRowButton(window, 0, kBackCaption),
      AddRowButton(window, 1, nextCaption),
      AddRowButton(window, 2, kCancelCaption),
  };
}

void AddSeparator(platform::Window& window) {
  window.AddLine("Line1", 0, kSeparatorY, WindowWidth(window), kSeparatorY, kLineColor);
}

void AddWebLink(platform::Window& window, const std::string& companyWebAddress) {
  // Starts right of the welcome and finish pages' side picture, which it must not cover.
  const int left = kSideContentLeft;
  // On a page 7425 wide the label is 7425 - 2700 - 120 = 4605 wide, which leaves 120 free at the
  // right. It ends at 4410 + 225 = 4635, just above the separator at 4680.
  platform::Label& link = window.AddLabel("LabelWeb", TwipsRect{left, 4410, WindowWidth(window) - left - 120, 225},
                                          std::string("更多软件点击") + kMakerWebAddress);
  link.SetAlignment(platform::Alignment::Right);
  link.SetForeColor(Color::System(SystemColor::GrayText));
  link.OnClick([&companyWebAddress] { platform::OpenWebAddress(companyWebAddress); });
}

void AddPictureOpeningMakerPage(platform::Window& window, TwipsRect bounds,
                                std::shared_ptr<const platform::Image> image) {
  platform::Picture& picture = window.AddPicture("Picture1", bounds);
  picture.SetImage(std::move(image));
  picture.OnClick([] { platform::OpenWebAddress(kMakerWebAddress); });
}

HeaderBand AddHeaderBand(platform::Window& window, const std::string& title, const std::string& prompt) {
  // A system colour, so the band follows the user's colour scheme and is white only where
  // highlighted text is.
  const Color band = Color::System(SystemColor::HighlightText);
  platform::Label& titleLabel = window.AddLabel("Label2", TwipsRect{0, 0, kHeaderTextWidth, 555}, title);
  titleLabel.SetFont(platform::Font{"宋体", 9.0, true});
  titleLabel.SetBackColor(band);
  // Ends on the header line, so the line stays visible, and at the picture, so no
  // strip of the window's own colour shows between them.
  platform::Label& promptLabel = window.AddLabel("Label3", TwipsRect{-15, 480, kHeaderTextWidth + 15, 405}, prompt);
  promptLabel.SetBackColor(band);
  AddPictureOpeningMakerPage(window,
                             TwipsRect{kHeaderTextWidth, 0, WindowWidth(window) - kHeaderTextWidth, kHeaderLineY},
                             HeaderPicture());
  window.AddLine("Line2", 0, kHeaderLineY, WindowWidth(window), kHeaderLineY, kLineColor);
  return HeaderBand{titleLabel, promptLabel};
}

}  // namespace

platform::PushButton& AddRowButton(platform::Window& window, int slot, const std::string& caption) {
  // The lefts are 1440 apart, which leaves 345 between buttons 1095 wide; the last ends at 6975.
  // slot indexes this array directly and must be 0 to 2, and slot 0 gives the name command1.
  constexpr int kLefts[] = {3000, 4440, 5880};
  return window.AddPushButton("command" + std::to_string(slot + 1),
                              TwipsRect{kLefts[slot], kButtonTop, kButtonWidth, kButtonHeight}, caption);
}

void MakeAlwaysDisabled(platform::PushButton& button) {
  button.SetEnabled(false);
  button.SetForeColor(Color::FromColorRef(kAlwaysDisabledCaptionColour));
}

platform::Label& AddSideTitle(platform::Window& window, const std::string& name, const std::string& text) {
  platform::Label& title = window.AddLabel(name, TwipsRect{kSideContentLeft, 360, kSideContentWidth, 420}, text);
  title.SetFont(platform::Font{"宋体", 14.25, true});
  return title;
}

ButtonRow AddSidePageFrame(platform::Window& window, const std::string& companyWebAddress,
                           const std::string& nextCaption) {
  // The picture stops at 2490, which leaves 210 before the content at kSideContentLeft, and
  // reaches down exactly to the separator.
  AddPictureOpeningMakerPage(window, TwipsRect{0, 0, 2490, kSeparatorY}, SidePicture());
  AddSeparator(window);
  AddWebLink(window, companyWebAddress);
  return AddButtonRow(window, nextCaption);
}

HeaderBand AddMiddlePageDecor(platform::Window& window, const std::string& title, const std::string& prompt,
                              const std::string& companyWebAddress) {
  const HeaderBand header = AddHeaderBand(window, title, prompt);
  AddSeparator(window);
  AddWebLink(window, companyWebAddress);
  return header;
}

ButtonRow AddMiddlePageFrame(platform::Window& window, const std::string& title, const std::string& prompt,
                             const std::string& companyWebAddress) {
  // The returned HeaderBand is dropped here; a caller that needs the two labels calls
  // AddMiddlePageDecor and adds its own buttons.
  AddMiddlePageDecor(window, title, prompt, companyWebAddress);
  return AddButtonRow(window, kNextCaption);
}

}  // namespace qlx::wizard
