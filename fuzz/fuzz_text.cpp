// Text conversion in every encoding: whatever the bytes, each decoder gives valid text
// that converts back and forth unchanged, and the code-page-936 measures agree.
#include <algorithm>
#include <cstdint>

#include "foundation/ini_text.h"
#include "fuzz/fuzz_check.h"
#include "platform/text.h"

using namespace qlx;

namespace {

// Valid UTF-8: survives the trip through UTF-16 unchanged.
bool IsValidUtf8(const std::string& utf8) {
  return platform::Utf16ToUtf8(platform::Utf8ToUtf16(utf8)) == utf8;
}

bool HasLoneSurrogate(const std::u16string& utf16) {
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (unit >= 0xD800 && unit < 0xDC00) {
      if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] >= 0xE000) return true;
      ++i;
    } else if (unit >= 0xDC00 && unit < 0xE000) {
      return true;
    }
  }
  return false;
}

// The code page 936 length of valid UTF-8 counted character by character, apart from
// the measure under test, which converts the whole text: an ASCII character is one
// byte; any other is two, or one when it has no code (it becomes "?") or is the euro
// sign, which code page 936 keeps in its one byte 0x80.
size_t Cp936LengthByCharacter(const std::string& utf8) {
  size_t length = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string character = utf8.substr(i, width);
    const size_t converted = lead < 0x80 ? 1 : platform::Utf8ToCp936(character).size();
    QLX_FUZZ_CHECK(converted == 1 || converted == 2);
    length += converted;
    i += width;
  }
  return length;
}

void CheckUtf8Decoding(const std::string& bytes) {
  const std::u16string utf16 = platform::Utf8ToUtf16(bytes);
  QLX_FUZZ_CHECK(!HasLoneSurrogate(utf16));
  const std::string cleaned = platform::Utf16ToUtf8(utf16);
  QLX_FUZZ_CHECK(platform::Utf8ToUtf16(cleaned) == utf16);
  // Decoding never brings in a NUL, '/', '\' or '.' that the bytes do not hold as such.
  for (char special : {'\0', '/', '\\', '.'}) {
    QLX_FUZZ_CHECK(std::count(cleaned.begin(), cleaned.end(), special) ==
                   std::count(bytes.begin(), bytes.end(), special));
  }
}

void CheckUtf16Decoding(const std::string& bytes) {
  const std::u16string utf16 = platform::FromUtf16LeBytes(bytes);
  QLX_FUZZ_CHECK(platform::Utf16LeBytes(utf16) == bytes.substr(0, bytes.size() & ~size_t{1}));
  QLX_FUZZ_CHECK(IsValidUtf8(platform::Utf16ToUtf8(utf16)));
}

void CheckCp936(const std::string& bytes) {
  const std::string utf8 = platform::Cp936ToUtf8(bytes);
  QLX_FUZZ_CHECK(IsValidUtf8(utf8));
  const std::string back = platform::Utf8ToCp936(utf8);
  QLX_FUZZ_CHECK(platform::Cp936ToUtf8(back) == utf8 || utf8.find("\xEF\xBF\xBD") != std::string::npos);
  QLX_FUZZ_CHECK(Cp936Length(utf8) == Cp936LengthByCharacter(utf8));
  // Decoded from code page 936, no character grows when it goes back: at most the
  // bytes it came from, whatever they were.
  QLX_FUZZ_CHECK(Cp936Length(utf8) <= bytes.size());
  // Truncation keeps a start that fits and never ends inside a character.
  for (size_t limit : {size_t{0}, size_t{1}, size_t{7}, bytes.size() / 2}) {
    const std::string cut = TruncateToCp936Bytes(utf8, limit);
    QLX_FUZZ_CHECK(utf8.compare(0, cut.size(), cut) == 0);
    QLX_FUZZ_CHECK(Cp936Length(cut) <= limit);
    QLX_FUZZ_CHECK(IsValidUtf8(cut));
  }
}

void CheckIniText(const std::string& bytes) {
  const IniText text = DecodeIniBytes(bytes);
  QLX_FUZZ_CHECK(text.encoding != IniEncoding::Cp936 || IsValidUtf8(text.utf8));
  const IniText again = DecodeIniBytes(EncodeIniText(text.utf8, text.encoding));
  QLX_FUZZ_CHECK(again.encoding == text.encoding);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::AsText(data, size));
  CheckUtf8Decoding(bytes);
  CheckUtf16Decoding(bytes);
  CheckCp936(bytes);
  CheckIniText(bytes);
  const std::string upper = platform::AsciiUpper(bytes);
  QLX_FUZZ_CHECK(platform::EqualsIgnoreCase(upper, bytes));
  QLX_FUZZ_CHECK(!platform::LessIgnoreCase{}(upper, bytes) && !platform::LessIgnoreCase{}(bytes, upper));
  return 0;
}
