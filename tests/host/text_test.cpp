#include <gtest/gtest.h>

#include "platform/text.h"

using namespace qlx::platform;

// Code page 936 round-trips the product's Chinese texts and decodes GBK bytes.
TEST(Text, Cp936RoundTrip) {
  const std::string utf8 = "基本信息";
  const std::string gbk = Utf8ToCp936(utf8);
  EXPECT_EQ(gbk, "\xBB\xF9\xB1\xBE\xD0\xC5\xCF\xA2");
  EXPECT_EQ(Cp936ToUtf8(gbk), utf8);
}

// UTF-16 conversion keeps characters outside the basic plane.
TEST(Text, Utf16RoundTrip) {
  const std::string utf8 = "a\xE4\xB8\xAD\xF0\x9F\x98\x80";
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(utf8)), utf8);
  EXPECT_EQ(Utf8ToUtf16(utf8).size(), 4u);
}

// Every malformed UTF-8 sequence decodes to U+FFFD, one for each longest valid start,
// so no overlong form, surrogate or out-of-range code point smuggles in a character.
TEST(Text, MalformedUtf8BecomesReplacementCharacter) {
  struct Case { const char* name; std::string utf8; std::u16string expected; };
  const Case cases[] = {
      {"overlong NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
      {"overlong slash", "a\xC0\xAF" "b", u"a\uFFFD\uFFFDb"},
      {"overlong backslash", "\xC1\x9C", u"\uFFFD\uFFFD"},
      {"overlong dot", "\xE0\x80\xAE", u"\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"encoded high surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded low surrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead F5", "\xF5\x80", u"\uFFFD\uFFFD"},
      {"lone continuation", "\x80x", u"\uFFFDx"},
      {"truncated at end", "x\xE4\xB8", u"x\uFFFD"},
      {"truncated before ASCII", "\xE4\xB8y", u"\uFFFDy"},
      {"truncated four bytes", "\xF0\x9F\x98", u"\uFFFD"},
      {"last before surrogates", "\xED\x9F\xBF", u"\uD7FF"},
      {"smallest three bytes", "\xE0\xA0\x80", u"\u0800"},
      {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected) << c.name;
}

// Names compare as their ASCII upper-case forms would, bytes unsigned: letter case is
// ignored wherever it differs, the first real difference decides, and a fold never
// reaches past ASCII.
TEST(Text, IgnoreCaseComparisonsFoldAsciiOnly) {
  struct Case { std::string a; std::string b; bool equal; bool less; };
  const Case cases[] = {
      {"", "", true, false},
      {"SOFTWARE", "software", true, false},
      {"C:\\Setup\\qlx.LSP", "c:\\SETUP\\Qlx.lsp", true, false},
      {"abc", "abd", false, true},
      {"aBc", "Abd", false, true},
      {"ab", "ABC", false, true},      // a prefix sorts first
      {"abc", "AB", false, false},
      {"_", "a", false, false},        // 'a' sorts as 'A', before '_'
      {"[", "b", false, false},
      {"Z", "\xE9", false, true},      // bytes above ASCII compare unsigned, unfolded
      {"\xE9", "\xC9", false, false},
      {"x\xE9y", "X\xE9Y", true, false},
      {"same-prefix-a", "SAME-PREFIX-B", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " | " + c.b);
    EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal);
    EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal);
    EXPECT_EQ(LessIgnoreCase{}(c.a, c.b), c.less);
    EXPECT_EQ(LessIgnoreCase{}(c.b, c.a), !c.equal && !c.less);
    EXPECT_EQ(AsciiUpper(c.a) == AsciiUpper(c.b), c.equal);
    EXPECT_EQ(AsciiUpper(c.a) < AsciiUpper(c.b), c.less);
  }
}
