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
