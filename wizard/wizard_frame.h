#pragma once
// What every wizard page shares on screen: size, button row, separator, header band or
// side picture, and the web link label. Places and sizes are in twips.
#include <string>

#include "platform/ui.h"

namespace qlx::wizard {

inline constexpr platform::TwipsSize kPageSize{7425, 5430};
inline constexpr platform::TwipsSize kFolderPageSize{7395, 5400};

// The maker's own web page: the web link label names it and the pictures open it.
inline constexpr const char* kMakerWebAddress = "www.example.com";

inline constexpr const char* kBackCaption = "<返回(B)";
inline constexpr const char* kNextCaption = "下一步<N>";
inline constexpr const char* kFinishCaption = "完成<F>";
inline constexpr const char* kCancelCaption = "取消(C)";

struct ButtonRow {
  platform::PushButton& back;    // command1
  platform::PushButton& next;    // command2 (Finish on the finish page)
  platform::PushButton& cancel;  // command3
};

struct HeaderBand {
  platform::Label& title;   // Label2
  platform::Label& prompt;  // Label3
};

// The web link label's click opens the company's address, read at the click: the
// version page is built before the configuration is read, so the text given here must
// outlive the page (the run's product identity does).

// The frame of the welcome and finish pages: the tall picture down the left side,
// separator, web link and buttons.
ButtonRow AddSidePageFrame(platform::Window& window, const std::string& companyWebAddress,
                           const std::string& nextCaption = kNextCaption);
// A middle page's frame without its buttons: the white header band with its bold
// title, one-line prompt, line and small picture; separator and web link.
HeaderBand AddMiddlePageDecor(platform::Window& window, const std::string& title, const std::string& prompt,
                              const std::string& companyWebAddress);
// A middle page's whole frame: the decor and the three buttons.
ButtonRow AddMiddlePageFrame(platform::Window& window, const std::string& title, const std::string& prompt,
                             const std::string& companyWebAddress);

// One button of the row: 0 Back, 1 Next, 2 Cancel.
platform::PushButton& AddRowButton(platform::Window& window, int slot, const std::string& caption);

// A button that no state of its page enables: disabled, its caption in the grey
// 9609633 instead of the system's grey text.
void MakeAlwaysDisabled(platform::PushButton& button);

// Content of the welcome and finish pages starts right of the side picture.
inline constexpr int kSideContentLeft = 2700;
inline constexpr int kSideContentWidth = 4500;
// The big bold title of the welcome and finish pages.
platform::Label& AddSideTitle(platform::Window& window, const std::string& name, const std::string& text);

}  // namespace qlx::wizard
