#include "ui_fixture.h"

namespace qlx::platform {
namespace {

using headless::HoldShiftChord;

// Activation fires at each showing of a hidden window, not when it is shown again while visible.
TEST_F(UiTest, ShowFiresActivateOncePerShowing) {
  int activations = 0;
  page.OnActivate([&] { ++activations; });
  page.Hide();
  page.Show();
  page.Show();
  page.Hide();
  page.Show();
  EXPECT_EQ(activations, 2);
}

// The window shown last is the foreground one, until another program takes the keyboard;
// a held chord stays down whichever window has it.
TEST_F(UiTest, ForegroundFollowsTheWindowShownLast) {
  Window other("Form2", {7425, 5430});
  HoldShiftChord('N');
  EXPECT_TRUE(page.IsForeground());
  EXPECT_FALSE(ShiftChordDown('B'));

  other.Show();
  EXPECT_FALSE(page.IsForeground());
  EXPECT_TRUE(other.IsForeground());

  headless::SetForegroundWindow(nullptr);  // another program has the keyboard
  EXPECT_FALSE(other.IsForeground());
  EXPECT_TRUE(ShiftChordDown('N'));
}

// The chord test ANDs the two 16-bit key states: a key only "pressed since last query" and a held Shift do not match.
TEST_F(UiTest, ChordIsTheBitwiseAndOfBothKeyStates) {
  headless::SetKeyState(kVirtualKeyShift, static_cast<int16_t>(0x8000));
  headless::SetKeyState('C', 0x0001);
  EXPECT_FALSE(ShiftChordDown('C'));
  headless::SetKeyState('C', static_cast<int16_t>(0x8001));
  EXPECT_TRUE(ShiftChordDown('C'));
}

// Controls and timers are found by the names the pages give them; windows by name and title.
TEST_F(UiTest, FindsControlsAndWindowsByName) {
  PushButton& next = page.AddPushButton("command2", {4440, 4920, 1095, 315}, "下一步<N>");
  Timer& poll = page.AddTimer("Timer1");
  page.SetTitle("QLX安装程序");
  EXPECT_EQ(page.Find<PushButton>("command2"), &next);
  EXPECT_EQ(page.Find<Label>("command2"), nullptr);
  EXPECT_EQ(page.FindTimer("Timer1"), &poll);
  EXPECT_EQ(headless::FindWindowNamed("Form1"), &page);
  EXPECT_EQ(headless::FindWindowTitled("QLX安装程序"), &page);
}

}  // namespace
}  // namespace qlx::platform
