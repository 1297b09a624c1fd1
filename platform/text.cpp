#include "platform/text.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace qlx::platform {

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The allowed range of the byte after a lead byte; the narrower ranges after E0, ED,
// F0 and F4 exclude overlong forms, surrogates and code points beyond U+10FFFF.
struct SecondByteRange {
  unsigned char low;
  unsigned char high;
};

// Sequence length for a lead byte, 0 when the byte cannot start a sequence (C0 and C1
// could only start overlong forms, F5 and above only code points beyond U+10FFFF).
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

SecondByteRange SecondByteRangeAfter(unsigned char lead) {
  switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {0x80, 0xBF};
  }
}

// Decodes one code point starting at text[i]; advances i. A malformed sequence gives
// one U+FFFD for its longest valid start (at least one byte), the practice Unicode
// recommends.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const size_t length = SequenceLength(lead);
  if (length <= 1) {
    ++i;
    return length == 1 ? lead : 0xFFFD;
  }
  char32_t cp = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const SecondByteRange range = k == 1 ? SecondByteRangeAfter(lead) : SecondByteRange{0x80, 0xBF};
    if (i + k >= text.size() || byte(i + k) < range.low || byte(i + k) > range.high) {
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return cp;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string Utf16LeBytes(std::u16string_view utf16) {
  std::string bytes;
  bytes.reserve(utf16.size() * 2);
  for (char16_t unit : utf16) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::u16string FromUtf16LeBytes(std::string_view bytes) {
  std::u16string utf16;
  utf16.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    utf16 += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return utf16;
}

namespace {

// A table rather than a range test: every path, registry name and INI key lookup folds
// each character it compares, so the fold costs no branch.
constexpr std::array<unsigned char, 256> kAsciiUpper = [] {
  std::array<unsigned char, 256> table{};
  for (size_t c = 0; c < table.size(); ++c) table[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return table;
}();

unsigned char AsciiUpperByte(char c) { return kAsciiUpper[static_cast<unsigned char>(c)]; }
char AsciiUpperChar(char c) { return static_cast<char>(AsciiUpperByte(c)); }

}  // namespace

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpperChar(c);
  return out;
}

// Both comparisons skip runs of equal bytes, which are equal folded too, at the
// standard library's speed (names met in lookups mostly share their letter case), and
// fold only where the bytes differ.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin()); x != a.end();
       std::tie(x, y) = std::mismatch(x + 1, a.end(), y + 1)) {
    if (AsciiUpperByte(*x) != AsciiUpperByte(*y)) return false;
  }
  return true;
}

// Bytes compare unsigned, as std::string orders them.
bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
  const auto end = a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size()));
  for (auto [x, y] = std::mismatch(a.begin(), end, b.begin()); x != end;
       std::tie(x, y) = std::mismatch(x + 1, end, y + 1)) {
    const unsigned char upperX = AsciiUpperByte(*x);
    const unsigned char upperY = AsciiUpperByte(*y);
    if (upperX != upperY) return upperX < upperY;
  }
  return a.size() < b.size();
}

}  // namespace qlx::platform
