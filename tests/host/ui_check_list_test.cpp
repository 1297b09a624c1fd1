#include "ui_fixture.h"

namespace qlx::platform {
namespace {

// A handler can undo a tick: an item ending in ")" never stays ticked, others tick and untick freely.
TEST_F(UiTest, ItemCheckHandlerCanUndoTheTick) {
  CheckList& versions = page.AddCheckList("List1", {});
  versions.AddItem("[Win64]For AutoCAD2020简体中文");
  versions.AddItem("[Win64]For AutoCAD2021简体中文(已安装本产品)");
  int events = 0;
  versions.OnItemCheck([&](int index) {
    ++events;
    const std::string& text = versions.ItemText(index);
    if (!text.empty() && text.back() == ')') versions.SetTicked(index, false);
  });

  EXPECT_TRUE(headless::UserTick(versions, 1, true));
  EXPECT_FALSE(versions.IsTicked(1));
  EXPECT_TRUE(headless::UserTick(versions, 0, true));
  EXPECT_TRUE(versions.IsTicked(0));
  EXPECT_EQ(versions.CurrentIndex(), 0);
  headless::UserTick(versions, 0, true);  // already ticked: no event
  EXPECT_EQ(events, 3);                   // tick, its undo, tick
}

// A whole list is set at once with its ticks, firing no tick event.
TEST_F(UiTest, ListTakesAllItemsAtOnce) {
  CheckList& versions = page.AddCheckList("List1", {});
  versions.AddItem("old");
  int events = 0;
  versions.OnItemCheck([&](int) { ++events; });
  versions.SetItems({{"a", true}, {"b(x)", false}});
  ASSERT_EQ(versions.Count(), 2);
  EXPECT_EQ(versions.ItemText(0), "a");
  EXPECT_TRUE(versions.IsTicked(0));
  EXPECT_FALSE(versions.IsTicked(1));
  EXPECT_EQ(events, 0);
}

// Positions outside the list are refused, not read past the end.
TEST_F(UiTest, ListRejectsPositionsOutsideIt) {
  CheckList& versions = page.AddCheckList("List1", {});
  versions.AddItem("a");
  EXPECT_THROW(versions.IsTicked(1), std::out_of_range);
  EXPECT_THROW(versions.SetTicked(-1, true), std::out_of_range);
  EXPECT_FALSE(headless::UserTick(versions, 5, true));
  versions.Clear();
  EXPECT_EQ(versions.Count(), 0);
  EXPECT_EQ(versions.CurrentIndex(), -1);
}

}  // namespace
}  // namespace qlx::platform
