#include "foundation/ini_text.h"

#include <gtest/gtest.h>

#include "platform/text.h"

using namespace qlx;

namespace {

// The byte-order mark picks the encoding and is not part of the text; without one the
// bytes are code page 936; encoding writes the mark back.
TEST(IniText, DecodeAndEncodeByByteOrderMark) {
  const std::string text = "[基本信息]\r\n";
  struct Case {
    IniEncoding encoding;
    std::string bytes;
  } cases[] = {
      {IniEncoding::Cp936, "[\xBB\xF9\xB1\xBE\xD0\xC5\xCF\xA2]\r\n"},
      {IniEncoding::Utf8, "\xEF\xBB\xBF" + text},
      {IniEncoding::Utf16Le, std::string("\xFF\xFE[\0\xFA\x57\x2C\x67\xE1\x4F\x6F\x60]\0\r\0\n\0", 18)},
  };
  for (const auto& c : cases) {
    const IniText decoded = DecodeIniBytes(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(decoded.utf8, text);
    EXPECT_EQ(EncodeIniText(text, c.encoding), c.bytes);
  }
}

// Lengths count code-page-936 bytes: ASCII one, Chinese two, an unmappable character
// one (it becomes '?').
TEST(IniText, Cp936Length) {
  EXPECT_EQ(Cp936Length("a汉\xF0\x9F\x98\x80"), 4u);
  EXPECT_EQ(Cp936Length(""), 0u);
}

// Truncation keeps whole characters within the byte budget.
TEST(IniText, TruncateNeverSplitsACharacter) {
  struct Case {
    const char* text;
    size_t maxBytes;
    const char* expected;
  } cases[] = {
      {"abc", 3, "abc"}, {"abc", 2, "ab"}, {"汉字", 4, "汉字"}, {"汉字", 3, "汉"},
      {"a汉", 2, "a"},   {"汉", 1, ""},    {"汉字", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncateToCp936Bytes(c.text, c.maxBytes), c.expected) << c.text << " " << c.maxBytes;
}

}  // namespace
