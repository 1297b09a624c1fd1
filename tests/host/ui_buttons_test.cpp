#include "ui_fixture.h"

namespace qlx::platform {
namespace {

// Selecting an option clears the others of its group only, and fires only for the one selected.
TEST_F(UiTest, OptionButtonsExcludeWithinTheirGroup) {
  OptionButton& agree = page.AddOptionButton("Option1", {}, "我同意该许可协议的条款");
  OptionButton& refuse = page.AddOptionButton("Option2", {}, "我不同意该许可协议的条款");
  OptionButton& elsewhere = page.AddOptionButton("Option3", {}, "other", 1);
  std::vector<std::string> selected;
  for (OptionButton* option : {&agree, &refuse, &elsewhere})
    option->OnSelected([&selected, option] { selected.push_back(option->Name()); });

  refuse.SetSelected(true);
  elsewhere.SetSelected(true);
  EXPECT_TRUE(headless::UserClick(agree));
  EXPECT_TRUE(headless::UserClick(agree));  // already selected: no second event

  EXPECT_TRUE(agree.IsSelected());
  EXPECT_FALSE(refuse.IsSelected());
  EXPECT_TRUE(elsewhere.IsSelected());
  EXPECT_EQ(selected, (std::vector<std::string>{"Option2", "Option3", "Option1"}));
}

// A click toggles a check box and fires its change event each time.
TEST_F(UiTest, CheckBoxClickToggles) {
  CheckBox& more = page.AddCheckBox("Check1", {}, "了解更多软件");
  more.SetChecked(true);
  int changes = 0;
  more.OnChange([&] { ++changes; });
  headless::UserClick(more);
  EXPECT_FALSE(more.IsChecked());
  headless::UserClick(more);
  EXPECT_TRUE(more.IsChecked());
  EXPECT_EQ(changes, 2);
}

// A disabled or hidden button, or one on a hidden window, ignores clicks and presses.
TEST_F(UiTest, UnreachableButtonsDoNothing) {
  PushButton& back = page.AddPushButton("command1", {}, "<返回(B)");
  int clicks = 0;
  back.OnClick([&] { ++clicks; });

  back.SetEnabled(false);
  EXPECT_FALSE(back.Click());
  back.SetEnabled(true);
  back.SetVisible(false);
  EXPECT_FALSE(headless::UserClick(back));
  back.SetVisible(true);
  page.Hide();
  EXPECT_FALSE(back.Click());
  EXPECT_EQ(clicks, 0);

  page.Show();
  EXPECT_TRUE(back.Click());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qlx::platform
