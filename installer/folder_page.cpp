/*
 * Lets the user choose the install folder and go on only when the space needed fits on its drive.
 * An edit of the box reaches OnFolderChanged, which settles the text with the product's suffix and
 * then has RefreshFreeSpace switch the Next button. Browse feeds the same path by setting the box.
 * Next creates the folder if needed, stores it in the session and only then moves on.
 */
#include "installer/folder_page.h"

#include "config/product_key.h"
#include "engine/plan.h"
#include "foundation/registry_ops.h"
#include "plans/disk_space.h"
#include "installer/folder_path.h"
#include "installer/shown_number.h"
#include "plans/startup_plan.h"
#include "wizard/progress_view.h"
#include "wizard/startup_checks.h"
#include "platform/file_system.h"

namespace qlx::installer {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::TwipsRect;

constexpr double kBytesPerMB = 1024.0 * 1024.0;

void ShowError(const std::string& text) {
  platform::ShowMessageBox(text, "错误", MessageIcon::None, MessageButtons::Ok);
}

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
  // RefreshFreeSpace reads this label back, and a text set in Load can reach it before Activate
  // shows the real need, so it starts with a number.
  requiredMB_.SetText(FormatShownNumber(0));
  folderBox_.OnChange([this] { OnFolderChanged(); });
  change_.OnClick([this] { Browse(); });
  buttons_.back.OnClick([this] { moves_.Go(*this, wizard::Move::Back); });
  buttons_.next.OnClick([this] { Next(); });
  buttons_.cancel.OnClick([this] { ConfirmCancel(); });
  SetChords({{'B', &buttons_.back}, {'N', &buttons_.next}, {'C', &buttons_.cancel}, {'H', &change_}});
  SetFirstFocus(buttons_.next);
}

// Settled, so that the change handling does not append it again and again.
std::string FolderPage::Suffix() const { return SettledProductFolderSuffix(session_.State().product); }

void FolderPage::Load() {
  InstallerState& state = session_.State();
  Window().SetTitle(WindowTitle(state.titleStem));
  folderBox_.SetText(state.installFolder);
  if (state.alreadyInstalled) {
    // The product always goes into its existing folder, as recorded, suffix or not.
    settledText_ = NormalizeFolderPath(RecordedInstallFolder(state.product));
    // settledText_ is assigned first so that the change event finds its own text; otherwise a
    // recorded folder without the suffix would have it appended.
    folderBox_.SetText(settledText_);
    folderBox_.SetEnabled(false);
    change_.SetEnabled(false);
  }
  StartPoll();
}

void FolderPage::Activate() {
  StartPoll();
  // Read again at each activation, because the session's figure may have changed since; 157286400
  // bytes are 150 MB.
  requiredMB_.SetText(FormatShownNumber(static_cast<double>(session_.State().requiredBytes) / kBytesPerMB));
  if (!RefreshFreeSpace()) {
    platform::ShowMessageBox("当前磁盘空间不足！", "提示", MessageIcon::None, MessageButtons::Ok);
  }
}

bool FolderPage::RefreshFreeSpace() {
  freeMB_.SetText(FormatShownNumber(FreeSpaceMB(folderBox_.Text())));
  // Compares the numbers as shown, so the button agrees with what the user reads. Equal counts as
  // fitting: 150 needed and 150 free enables Next, 149 free does not.
  const bool fits = !(ReadShownNumber(requiredMB_.Text()) > ReadShownNumber(freeMB_.Text()));
  buttons_.next.SetEnabled(fits);
  return fits;
}

void FolderPage::OnFolderChanged() {
  // With the suffix "\QLX4.0", typing "D:\Apps" stores and shows "D:\Apps\QLX4.0". The change
  // event this raises finds the text equal to settledText_ and only refreshes the space. Storing
  // after SetText would let that event settle the text once more.
  if (folderBox_.Text() != settledText_) {
    settledText_ = SettledFolderText(folderBox_.Text(), Suffix());
    folderBox_.SetText(settledText_);
  }
  RefreshFreeSpace();
}

void FolderPage::Browse() {
  if (const std::optional<std::string> picked = platform::BrowseForFolder("选择目录")) {
    const std::string path = TrimAtNul(*picked);
    const ProductInfo& product = session_.State().product;
    const std::string tail = product.seriesName + "\\" + ProductAndVersion(product);
    // A folder that already ends in the product's tail is taken as it is. A drive root such as
    // "D:\" gets a doubled "\" here, which the change handling collapses.
    folderBox_.SetText(EndsWith(path, tail) ? path : path + "\\" + tail);
  }
  RefreshFreeSpace();
}

void FolderPage::Next() {
  // AutoCAD may have been started while the pages waited; its loaded files would make
  // the copies fail unseen while the records are written.
  if (wizard::WarnIfAutoCadRunning()) return;
  const std::string folder = folderBox_.Text();
  // An existing folder needs no plan, and an empty text goes straight to the check below.
  if (!folder.empty() && !platform::PathExists(folder)) {
    const engine::RunOutcome outcome = wizard::RunPlanWithoutPage(PlanInstallFolder(folder), session_.Log());
    if (!outcome.completed) {
      ShowError(outcome.failure);
      return;
    }
  }
  // Looks at the disk even after a completed plan, so that the session is not given a folder that
  // is not there.
  if (!platform::PathExists(folder)) {
    ShowError("文件夹‘" + folder + "’创建失败，请重新选择！");
    return;
  }
  // The early returns above leave the poll running because the page stays open. The folder is
  // stored before the move, so the page that follows can read it.
  StopPoll();
  session_.SetInstallFolder(folder);
  moves_.Go(*this, wizard::Move::Next);
}

}  // namespace qlx::installer
