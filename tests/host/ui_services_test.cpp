#include "ui_fixture.h"

namespace qlx::platform {
namespace {

// Scripted answers are used in order; without one a box gets its first button; every box is recorded.
TEST_F(UiTest, MessageBoxesAnswerFromTheQueueAndAreRecorded) {
  headless::QueueMessageBoxAnswer(MessageAnswer::No);
  EXPECT_EQ(ShowMessageBox("q1", "提示", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(ShowMessageBox("q2", "提示", MessageIcon::Question, MessageButtons::YesNoCancel), MessageAnswer::Yes);
  EXPECT_EQ(ShowMessageBox("n", "警告", MessageIcon::None, MessageButtons::Ok), MessageAnswer::Ok);

  const auto& shown = headless::MessageBoxes();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].text, "q2");
  EXPECT_EQ(shown[1].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(shown[2].title, "警告");
  EXPECT_EQ(shown[2].icon, MessageIcon::None);
}

// The folder browser returns the scripted choices in order, then cancels; each title is recorded.
TEST_F(UiTest, FolderBrowserAnswersFromTheQueue) {
  headless::QueueFolderChoice(std::string("D:\\"));
  headless::QueueFolderChoice(std::nullopt);
  EXPECT_EQ(BrowseForFolder("选择目录"), std::optional<std::string>("D:\\"));
  EXPECT_EQ(BrowseForFolder("选择目录"), std::nullopt);
  EXPECT_EQ(BrowseForFolder("选择目录"), std::nullopt);
  EXPECT_EQ(headless::FolderBrowserTitles().size(), 3u);
}

// Reset forgets the previous test's records, keys, clock and end of program.
TEST_F(UiTest, ResetStartsAFreshEnvironment) {
  headless::HoldShiftChord('N');
  headless::AdvanceTime(100);
  OpenWebAddress("http://a");
  headless::SetScreenDpi(120);
  headless::RunAsEvent([] { EndProgram(1625); });
  headless::ResetUi();
  EXPECT_FALSE(ShiftChordDown('N'));
  EXPECT_EQ(headless::Now(), 0);
  EXPECT_TRUE(headless::OpenedWebAddresses().empty());
  EXPECT_EQ(ScreenDpi(), 96);
  EXPECT_FALSE(headless::ProgramEnded());
  EXPECT_EQ(headless::ProgramExitCode(), 0);
}

}  // namespace
}  // namespace qlx::platform
