/*
 * Keeps the folder box, the two space figures and the Next button in step with what the session
 * makes of the typed text. Typing, browsing and showing the page again all lead to Choose, which
 * stores the session's answer in choice_ and lets Show display it. Next hands that stored choice
 * back to the session and leaves the page only when the folder is taken.
 */
#include "installer/folder_page.h"

#include "engine/plan.h"
#include "plans/folder_path.h"
#include "plans/shown_number.h"
#include "wizard/progress_view.h"

namespace qlx::installer {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::TwipsRect;

}  // namespace

FolderPage::FolderPage(InstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form7", wizard::kFolderPageSize, wizard::kInstallerTexts),
      session_(session),
      moves_(moves),
      buttons_(wizard::AddMiddlePageFrame(Window(), engine::HeadingText("安装文件夹", 59),
                                  "   请选择安装文件夹。", session.State().product.companyWebAddress)),
      folderBox_(Window().AddTextBox("Text1", TwipsRect{360, 2085, 5205, 300}, platform::TextBoxStyle::SingleLine)),
      change_(Window().AddPushButton("command4", TwipsRect{5760, 2085, 1215, 315}, "更改(H)...")),
      requiredMB_(Window().AddLabel("Label7", TwipsRect{2760, 2910, 1500, 255})),
      freeMB_(Window().AddLabel("Label8", TwipsRect{2760, 3270, 1500, 255})) {
  Window().AddLabel("Label4", TwipsRect{360, 1140, 6615, 600},
                    "该软件将安装到下面列出的文件夹中。要安装到不同的文件夹请键入一个新的路径，或单击\"更改\"来浏览一个存在的文件夹。");
  Window().AddLabel("Label5", TwipsRect{360, 2910, 2400, 255}, "需要驱动器空间：");
  Window().AddLabel("Label6", TwipsRect{360, 3270, 2400, 255}, "选定驱动器中的可用空间：");
  Window().AddLabel("Label9", TwipsRect{4320, 2910, 600, 255}, "MB");
  Window().AddLabel("Label10", TwipsRect{4320, 3270, 600, 255}, "MB");
  requiredMB_.SetAlignment(platform::Alignment::Right);
  freeMB_.SetAlignment(platform::Alignment::Right);
  requiredMB_.SetText(FormatShownNumber(0));
  // Wired before Load fills the box, so that the first folder already passes through
  // OnFolderChanged.
  folderBox_.OnChange([this] { OnFolderChanged(); });
  change_.OnClick([this] { Browse(); });
  buttons_.back.OnClick([this] { moves_.Go(*this, wizard::Move::Back); });
  buttons_.next.OnClick([this] { Next(); });
  buttons_.cancel.OnClick([this] { ConfirmCancel(); });
  SetChords({{'B', &buttons_.back}, {'N', &buttons_.next}, {'C', &buttons_.cancel}, {'H', &change_}});
  SetFirstFocus(buttons_.next);
}

void FolderPage::Load() {
  const InstallerState& state = session_.State();
  Window().SetTitle(WindowTitle(state.titleStem));
  // An installed product keeps its folder: neither typing nor browsing can change it.
  if (state.alreadyInstalled) {
    folderBox_.SetEnabled(false);
    change_.SetEnabled(false);
  }
  folderBox_.SetText(state.installFolder);
  StartPoll();
}

// Next stops the polling on its way out, so coming back to the page has to start it again.
void FolderPage::Activate() {
  StartPoll();
  // The ticks may have changed the space needed.
  Choose();
  if (choice_.ShortOfSpace()) {
    platform::ShowMessageBox("当前磁盘空间不足！", "提示", MessageIcon::None, MessageButtons::Ok);
  }
}

void FolderPage::Choose() {
  choice_ = session_.ChooseFolder(typed_);
  if (folderBox_.Text() != choice_.folder) folderBox_.SetText(choice_.folder);
  Show();
}

void FolderPage::Show() {
  requiredMB_.SetText(choice_.requiredMB);
  freeMB_.SetText(choice_.freeMB);
  buttons_.next.SetEnabled(choice_.NextOffered());
}

void FolderPage::OnFolderChanged() {
  // The first branch ends the nested event raised by Choose. If "D:/Apps" settles to another text,
  // typed_ still holds "D:/Apps", and later calls to Choose start from what was entered.
  if (folderBox_.Text() == choice_.folder) return Show();
  typed_ = folderBox_.Text();
  Choose();
}

// A dialog closed without a pick leaves the box alone, but Choose still asks the session afresh.
void FolderPage::Browse() {
  if (const std::optional<std::string> picked = platform::BrowseForFolder("选择目录")) {
    folderBox_.SetText(BrowsedFolderText(*picked, session_.State().product));
  }
  Choose();
}

// The session decides whether the plan runs; this page only lends it the means. Any verdict but
// Taken keeps the page open with its polling going.
void FolderPage::Next() {
  const FolderAnswer answer = session_.TakeFolder(
      choice_, [this](const engine::Plan& plan) { return wizard::RunPlanWithoutPage(plan, session_.Log()); });
  if (answer.verdict != FolderVerdict::Taken) {
    platform::ShowMessageBox(answer.text, answer.title, MessageIcon::None, MessageButtons::Ok);
    return;
  }
  StopPoll();
  moves_.Go(*this, wizard::Move::Next);
}

}  // namespace qlx::installer
