#include <stdexcept>

#include "platform/exit_code.h"
#include "platform/ui_native.h"
#include "ui_fixture.h"

namespace qlx::platform {
namespace {

// Ending the program inside nested handlers stops everything after it: the outer handler does not go on.
TEST_F(UiTest, EndProgramUnwindsNestedHandlers) {
  PushButton& cancel = page.AddPushButton("command3", {}, "取消(C)");
  Timer& poll = page.AddTimer("Timer1");
  std::vector<std::string> trail;
  cancel.OnClick([&] {
    trail.push_back("cancel");
    if (ShowMessageBox("安装尚未完成，是否真的要退出安装？", "提示", MessageIcon::Question, MessageButtons::YesNo) ==
        MessageAnswer::Yes)
      EndProgram(kExitUserCancelled);
    trail.push_back("stayed");
  });
  poll.OnTick([&] {
    cancel.Click();
    trail.push_back("after press");
  });
  poll.SetInterval(80);
  poll.Start();

  headless::QueueMessageBoxAnswer(MessageAnswer::No);
  headless::QueueMessageBoxAnswer(MessageAnswer::Yes);
  headless::AdvanceTime(400);

  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ProgramExitCode(), kExitUserCancelled);
  EXPECT_EQ(trail, (std::vector<std::string>{"cancel", "stayed", "after press", "cancel"}));
  EXPECT_EQ(headless::Now(), 400);
  EXPECT_FALSE(headless::UserClick(cancel));  // nothing runs any more
}

// A failure nobody handled reaches the boundary, is shown under "错误" and ends the program.
TEST_F(UiTest, UnhandledFailureIsShownAndEndsTheProgram) {
  PushButton& next = page.AddPushButton("command2", {}, "下一步<N>");
  next.OnClick([] { throw std::runtime_error("磁盘已满"); });
  EXPECT_TRUE(headless::UserClick(next));
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "磁盘已满");
  EXPECT_EQ(headless::MessageBoxes()[0].title, "错误");
  EXPECT_EQ(headless::MessageBoxes()[0].icon, MessageIcon::Error);
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ProgramExitCode(), kExitFatalError);
}

// Page code run as an event (a load) stops at the end of the program; outside any event the end propagates.
TEST_F(UiTest, RunAsEventStopsAtTheEnd) {
  bool after = false;
  headless::RunAsEvent([&] {
    EndProgram(kExitSuccess);
    after = true;
  });
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_FALSE(after);
  headless::ResetUi();
  EXPECT_THROW(EndProgram(kExitSuccess), native::ProgramEndSignal);
}

}  // namespace
}  // namespace qlx::platform
