#include "ui_fixture.h"

namespace qlx::platform {
namespace {

// The change event fires for every real change, by the user or the program; a handler that
// rewrites the text fires it again until the text settles.
TEST_F(UiTest, TextBoxChangeFiresUntilTheTextSettles) {
  TextBox& folder = page.AddTextBox("Text1", {}, TextBoxStyle::SingleLine);
  std::vector<std::string> seen;
  folder.OnChange([&] {
    seen.push_back(folder.Text());
    const std::string suffix = "\\QLX";
    if (folder.Text().size() < suffix.size() ||
        folder.Text().compare(folder.Text().size() - suffix.size(), suffix.size(), suffix) != 0)
      folder.SetText(folder.Text() + suffix);
  });

  EXPECT_TRUE(headless::UserType(folder, "D"));
  folder.SetText("D\\QLX");  // the same text: nothing fires
  EXPECT_EQ(folder.Text(), "D\\QLX");
  EXPECT_EQ(seen, (std::vector<std::string>{"D", "D\\QLX"}));
}

// The user cannot type into a disabled box nor into a read-only multi-line box.
TEST_F(UiTest, UserCannotTypeIntoLockedBoxes) {
  TextBox& folder = page.AddTextBox("Text1", {}, TextBoxStyle::SingleLine);
  TextBox& licence = page.AddTextBox("Text2", {}, TextBoxStyle::MultiLineReadOnly);
  folder.SetEnabled(false);
  EXPECT_FALSE(headless::UserType(folder, "x"));
  EXPECT_FALSE(headless::UserType(licence, "x"));
  EXPECT_EQ(folder.Text(), "");
  EXPECT_EQ(licence.Text(), "");
}

// A label's click handler runs (the web link) only while the label can be reached.
TEST_F(UiTest, LabelClickOpensItsHandler) {
  Label& link = page.AddLabel("Label9", {}, "更多软件点击www.example.com");
  link.OnClick([] { OpenWebAddress("http://www.example.com"); });
  EXPECT_TRUE(headless::UserClick(page, "Label9"));
  link.SetEnabled(false);
  EXPECT_FALSE(headless::UserClick(page, "Label9"));
  EXPECT_EQ(headless::OpenedWebAddresses(), (std::vector<std::string>{"http://www.example.com"}));
}

}  // namespace
}  // namespace qlx::platform
