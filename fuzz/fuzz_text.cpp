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
  QLX_FUZZ_CHECK(Cp936Length(utf8) == back.size());
  // Any text, valid or not: the measure is the converted length, truncation keeps a
  // start that fits and never ends inside a character.
  QLX_FUZZ_CHECK(Cp936Length(bytes) == platform::Utf8ToCp936(bytes).size());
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
