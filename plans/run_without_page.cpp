#include "plans/run_without_page.h"

#include <string>

#include "engine/progress_sink.h"

namespace qlx {

namespace {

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
  return engine::RunPlan(plan, sink, &log);
}

engine::RunOutcome RunPlanWithoutPage(const engine::Plan& plan, engine::RunLog& log) {
  MessageBoxAsker boxes;
  return RunPlanWithoutPage(plan, log, boxes);
}

}  // namespace qlx
