/*
 * Checks the layout of the agreement that LicenceText builds around a product name, by cutting the
 * text at its line breaks and looking at fixed line positions.
 */
#include <gtest/gtest.h>

#include "installer/licence_text.h"

#include <vector>

using namespace qlx::installer;

namespace {

// Text after the last break becomes the final line, so a text ending in a break would yield an
// extra empty one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size check comes first because the unsigned subtraction would wrap around for a shorter
  // text.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// The agreement has the header, opening, nine clauses with four indented sub-items
// under clause 3, and the closing line, with the product in three places.
TEST(LicenceText, HasStructureAndProduct) {
  const std::string text = LicenceText("QLX4.0");
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "【重要须知】—请认真阅读：");
  EXPECT_NE(lines[1].find("【QLX4.0】"), std::string::npos);
  for (int clause = 1; clause <= 9; ++clause) {
    // Clauses 1 to 3 stand at indexes 2 to 4 and the sub-items at 5 to 8, so clause 4 moves to 9
    // and clause 9 to 14.
    const size_t at = clause <= 3 ? clause + 1 : clause + 5;
    EXPECT_TRUE(StartsWith(lines[at], std::to_string(clause))) << lines[at];
  }
  const char* items[] = {"   a", "   b", "   c", "   d"};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(StartsWith(lines[5 + i], items[i])) << lines[5 + i];
  EXPECT_TRUE(EndsWith(lines[14], "即可继续【QLX4.0】的安装。")) << lines[14];
  EXPECT_TRUE(StartsWith(lines[15], "即：您一旦开始安装【QLX4.0】"));
  EXPECT_NE(text.substr(text.size() - 2), "\r\n");
}
