#include "wizard/unattended_run.h"

#include <algorithm>

#include "engine/runner.h"
#include "platform/desktop.h"
#include "platform/exit_code.h"
#include "wizard/wizard_frame.h"

namespace qlx::wizard {

namespace {

std::string AnswerWord(platform::MessageAnswer answer) {
  switch (answer) {
    case platform::MessageAnswer::Yes: return "是";
    case platform::MessageAnswer::No: return "否";
    case platform::MessageAnswer::Cancel: return "取消";
    case platform::MessageAnswer::Ok: break;
  }
  // Ok reaches this through its break, as would a value outside the listed enumerators, so each
  // path returns a word.
  return "确定";
}

}  // namespace

void WriteMessage(engine::RunLog& log, const std::string& title, const std::string& text) {
  log.WriteNote(title + "：" + text);
}

void LoggedAnswers::Tell(const std::string& title, const std::string& text, platform::MessageIcon) {
  WriteMessage(log_(), title, text);
}

platform::MessageAnswer LoggedAnswers::Ask(const Question& question) {
  // A question whose withoutUser is No is logged with （否） at its end, and No is what the caller
  // gets.
  WriteMessage(log_(), "提示", question.text + "（" + AnswerWord(question.withoutUser) + "）");
  return question.withoutUser;
}

UnattendedProgress::UnattendedProgress(Display display, const Page& page, Asker& asker) : asker_(asker) {
  // For any other display both pointers stay null, which the setters below test before forwarding.
  if (display != Display::Silent) return;
  window_ = std::make_unique<platform::Window>("Form5", kPageSize);
  // The view is built on the window, and view_ is declared after window_ so that it is destroyed
  // first.
  view_ = std::make_unique<ProgressView>(*window_, page.heading, page.status, page.companyWebAddress);
  view_->SetProgress(5);
  window_->MakeTopmost();
  window_->SetTitle(page.title);
  view_->ColourBar();
  window_->Show();
}

UnattendedProgress::~UnattendedProgress() = default;

void UnattendedProgress::SetProgress(int value) {
  if (view_) view_->SetProgress(value);
}

void UnattendedProgress::SetHeading(const std::string& text) {
  if (view_) view_->SetHeading(text);
}

void UnattendedProgress::SetStatus(const std::string& text) {
  if (view_) view_->SetStatus(text);
}

void UnattendedProgress::SetAnimation(bool running) {
  if (view_) view_->SetAnimation(running);
}

void UnattendedProgress::Yield() {
  if (view_) view_->Yield();
}

void UnattendedProgress::ShowNotice(const std::string& text) {
  asker_.Tell("提示", text, platform::MessageIcon::None);
}

SectionChoice ChooseSections(const std::vector<VersionItem>& items, const std::optional<std::vector<int>>& requested) {
  SectionChoice choice;
  // Only an absent request means every selectable item; one that is present but empty passes
  // through the loop below and yields no sections and no error.
  if (!requested) {
    for (const VersionItem& item : items) {
      if (item.selectable) choice.sections.push_back(item.sectionNumber);
    }
    return choice;
  }
  for (const int section : *requested) {
    const auto item = std::find_if(items.begin(), items.end(),
                                   [section](const VersionItem& listed) { return listed.sectionNumber == section; });
    if (item == items.end()) {
      choice.error = "版本编号 " + std::to_string(section) + " 不在版本列表中";
    } else if (!item->selectable) {
      choice.error = "版本编号 " + std::to_string(section) + "（" + item->text + "）在本机不能选择";
    }
    // The first bad section voids the whole choice: if 3 is selectable and 9 is not listed, a
    // request for 3 and 9 returns no sections and the error for 9.
    if (!choice.error.empty()) return {{}, choice.error};
    choice.sections.push_back(section);
  }
  // The list's order, as the version page hands the ticked sections on.
  std::sort(choice.sections.begin(), choice.sections.end());
  return choice;
}

std::vector<VersionItem> InstalledItems(std::vector<VersionItem> items) {
  const std::string installed = kSuffixAlreadyInstalled;
  for (VersionItem& item : items) {
    item.selectable = item.productInstalled && item.text.size() >= installed.size() &&
                      item.text.compare(item.text.size() - installed.size(), installed.size(), installed) == 0;
  }
  return items;
}

int RunPlanUnattended(const engine::Plan& plan, engine::ProgressSink& sink, engine::RunLog& log,
                      const ProgramTexts& texts, const std::string& productAndVersion) {
  const engine::RunOutcome outcome = engine::RunPlan(plan, sink, &log);
  if (!outcome.completed) {
    WriteMessage(log, "错误", FailureText(outcome, texts, productAndVersion));
    return platform::kExitFatalError;
  }
  if (outcome.unfinished.empty()) return platform::kExitSuccess;
  // The notice gets the log's path only when the log is writable, otherwise an empty one. With
  // UnattendedProgress as the sink it ends up at the asker.
  sink.ShowNotice(UnfinishedNotice(outcome.unfinished, log.writable() ? log.path() : ""));
  return platform::kExitUnfinished;
}

void NoteCommandLine(engine::RunLog& log, const CommandOptions& options) {
  for (const std::string& ignored : options.ignored) log.WriteNote("命令行参数“" + ignored + "”：本程序无需此项，已接受");
  if (!platform::InteractiveDesktop()) log.WriteNote("本进程没有用户可见的桌面（会话 0 或服务）：不显示任何窗口，消息只写入日志");
}

int EndUnattended(engine::RunLog& log, int exitCode) {
  log.WriteNote("退出代码：" + std::to_string(exitCode));
  return exitCode;
}

}  // namespace qlx::wizard
