#include "installer/progress_page.h"

#include <string>

#include "installer/finish_page.h"
#include "installer/folder_page.h"
#include "installer/wizard.h"

namespace qlx::installer {

namespace {

using platform::Color;
using platform::TwipsRect;

// Headings start this far right, like the other middle pages' titles.
const std::string kHeadingIndent(62, ' ');

}  // namespace

ProgressPage::ProgressPage(Wizard& wizard)
    : wizard::WizardPage("Form5", wizard::kPageSize, wizard::kInstallerTexts),
      wizard_(wizard),
      heading_(wizard::AddMiddlePageDecor(Window(), kHeadingIndent + "正在为AutoCAD20XX安装MyAppName", "   请稍候...",
                                  wizard.State().product.companyWebAddress)
                   .title),
      status_(Window().AddLabel("Label1", TwipsRect{315, 2085, 4530, 255}, "正在安装...")),
      bar_(Window().AddProgressBar("ProgressBar1", TwipsRect{285, 2460, 6765, 345})) {
  platform::PushButton& cancel = wizard::AddRowButton(Window(), 2, wizard::kCancelCaption);
  cancel.SetEnabled(false);
  cancel.SetForeColor(Color::FromColorRef(9609633));
}

void ProgressPage::Load() {
  bar_.SetValue(5);
  Window().MakeTopmost();
  InstallerState& state = wizard_.State();
  Window().SetTitle(WindowTitle(state.titleStem));
  state.installFolder = wizard_.Folder().FolderText();
  bar_.SetForeColor(Color::Rgb(0, 255, 0));
  bar_.SetBackColor(Color::Rgb(255, 255, 255));
}

// The installation runs once, at the first activation. Until the install engine is
// in place the page leads straight on to the finish page.
void ProgressPage::Activate() {
  if (ran_) return;
  ran_ = true;
  wizard_.MoveTo(*this, wizard_.Finish());
}

}  // namespace qlx::installer
