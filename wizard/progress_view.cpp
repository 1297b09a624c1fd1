#include "wizard/progress_view.h"

#include "engine/runner.h"
#include "platform/exit_code.h"
#include "wizard/wizard_frame.h"

namespace qlx::wizard {

namespace {

using platform::Color;
using platform::TwipsRect;

constexpr int kAnimationIntervalMs = 1;
constexpr size_t kNamedPlaces = 10;

}  // namespace

ProgressView::ProgressView(platform::Window& window, const std::string& heading, const std::string& status,
                           const std::string& companyWebAddress)
    : heading_(AddMiddlePageDecor(window, heading, "   请稍候...", companyWebAddress).title),
      status_(window.AddLabel("Label1", TwipsRect{315, 2085, 4530, 255}, status)),
      bar_(window.AddProgressBar("ProgressBar1", TwipsRect{285, 2460, 6765, 345})),
      animation_(window.AddTimer("AnimationTimer")) {
  MakeAlwaysDisabled(AddRowButton(window, 2, kCancelCaption));
  animation_.SetInterval(kAnimationIntervalMs);
  // The handler keeps this pointer, so the view must stay at its address as long as the timer can
  // tick. Ticks begin only with SetAnimation(true).
  animation_.OnTick([this] { Animate(); });
}

void ProgressView::ColourBar() {
  bar_.SetForeColor(Color::Rgb(0, 255, 0));
  bar_.SetBackColor(Color::Rgb(255, 255, 255));
}

void ProgressView::SetProgress(int value) { bar_.SetValue(value); }
void ProgressView::SetHeading(const std::string& text) { heading_.SetText(text); }
void ProgressView::SetStatus(const std::string& text) { status_.SetText(text); }

void ProgressView::SetAnimation(bool running) {
  if (running) {
    animation_.Start();
  } else {
    animation_.Stop();
  }
}

// The bar wanders from 0 to 100 in steps of 5 while a long removal runs.
void ProgressView::Animate() {
  // Starting from 5, the first tick shows 10; 95 goes to 100 and 100 back to 0. The value is kept
  // when the animation stops, so a later start goes on from there. SetProgress writes to the same
  // bar, and the next tick would overwrite it.
  animationValue_ = animationValue_ >= 96 ? 0 : animationValue_ + 5;
  bar_.SetValue(animationValue_);
}

// Lets the page repaint and its timer tick in the middle of a plan, which also means that event
// handlers can run before RunPlan has returned.
void ProgressView::Yield() { platform::ProcessPendingMessages(); }

void ProgressView::ShowNotice(const std::string& text) {
  platform::ShowMessageBox(text, "提示", platform::MessageIcon::None, platform::MessageButtons::Ok);
}

std::string UnfinishedNotice(const std::vector<std::string>& unfinished, const std::string& logPath) {
  std::string text = "以下文件、文件夹或注册表项未能处理：\n";
  for (size_t i = 0; i < unfinished.size() && i < kNamedPlaces; ++i) text += unfinished[i] + "\n";
  if (unfinished.size() > kNamedPlaces) text += "另有" + std::to_string(unfinished.size() - kNamedPlaces) + "项。\n";
  if (!logPath.empty()) text += "详情请见日志文件：" + logPath;
  return text;
}

std::string FailureText(const engine::RunOutcome& outcome, const ProgramTexts& texts,
                        const std::string& productAndVersion) {
  return outcome.failure + "，" + productAndVersion + texts.failureSuffix;
}

int RunPlanOnPage(const engine::Plan& plan, ProgressView& view, const ProgramTexts& texts,
                  const std::string& productAndVersion, engine::RunLog& log) {
  const engine::RunOutcome outcome = engine::RunPlan(plan, view, &log);
  if (!outcome.completed) {
    // Stopped first, so the bar does not go on wandering behind the error box.
    view.SetAnimation(false);
    platform::ShowMessageBox(FailureText(outcome, texts, productAndVersion), "错误", platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
    platform::EndProgram(platform::kExitFatalError);
  }
  if (outcome.unfinished.empty()) return platform::kExitSuccess;
  // The log's path is passed only if the log could be written, so the notice does not send the
  // user to a file without the details.
  view.ShowNotice(UnfinishedNotice(outcome.unfinished, log.writable() ? log.path() : ""));
  return platform::kExitUnfinished;
}

namespace {

// The sink for runs without a progress page. It must not outlive the asker, which it holds by
// reference.
class NoPage : public engine::ProgressSink {
 public:
  explicit NoPage(Asker& asker) : asker_(asker) {}
  void SetProgress(int) override {}
  void SetHeading(const std::string&) override {}
  void SetStatus(const std::string&) override {}
  void SetAnimation(bool) override {}
  void Yield() override {}
  void ShowNotice(const std::string& text) override { asker_.Tell("提示", text, platform::MessageIcon::None); }

 private:
  Asker& asker_;
};

}  // namespace

engine::RunOutcome RunPlanWithoutPage(const engine::Plan& plan, engine::RunLog& log, Asker& asker) {
  NoPage sink(asker);
  // Neither a failure nor an unfinished place is shown here, so the caller has to check the
  // outcome.
  return engine::RunPlan(plan, sink, &log);
}

engine::RunOutcome RunPlanWithoutPage(const engine::Plan& plan, engine::RunLog& log) {
  MessageBoxAsker boxes;
  return RunPlanWithoutPage(plan, log, boxes);
}

}  // namespace qlx::wizard
