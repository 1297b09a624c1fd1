#include "foundation/ini_text.h"

#include <algorithm>
#include <string_view>

#include "platform/text.h"

namespace qlx {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeBom[] = "\xFF\xFE";

bool StartsWith(const std::string& bytes, const char* prefix) { return bytes.rfind(prefix, 0) == 0; }

size_t Utf8SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

// The next line feed at or after start, a whole number of characters (unitSize bytes
// each) away, or the body's size. memchr finds the candidates, so a long line costs
// little.
size_t NextLineFeed(std::string_view body, size_t start, size_t unitSize) {
  for (size_t at = body.find('\n', start); at != std::string_view::npos; at = body.find('\n', at + 1)) {
    if ((at - start) % unitSize != 0) continue;
    if (unitSize == 1 || (at + 1 < body.size() && body[at + 1] == '\0')) return at;
  }
  return body.size();
}

// The lines of a file body whose characters are unitSize bytes wide; LF and CR are
// those characters' ASCII values. Splits the way IniDocument::Parse splits the decoded
// text: at each LF, a CR before it dropped, no line after a final LF.
std::vector<std::string> SplitLines(std::string_view body, size_t unitSize) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < body.size()) {
    const size_t end = NextLineFeed(body, start, unitSize);
    size_t lineEnd = end;
    if (lineEnd > start && body[lineEnd - unitSize] == '\r' && (unitSize == 1 || body[lineEnd - 1] == '\0')) {
      lineEnd -= unitSize;
    }
    lines.emplace_back(body.substr(start, lineEnd - start));
    start = end + unitSize;
  }
  return lines;
}

}  // namespace

IniText DecodeIniBytes(const std::string& bytes) {
  IniText text;
  std::string_view body = bytes;
  if (StartsWith(bytes, kUtf8Bom)) {
    text.encoding = IniEncoding::Utf8;
    body.remove_prefix(3);
    text.utf8 = std::string(body);
  } else if (StartsWith(bytes, kUtf16LeBom)) {
    text.encoding = IniEncoding::Utf16Le;
    body.remove_prefix(2);
    body.remove_suffix(body.size() % 2);  // an odd last byte is no character
    text.utf8 = platform::Utf16ToUtf8(platform::FromUtf16LeBytes(body));
  } else {
    text.utf8 = platform::Cp936ToUtf8(body);
  }
  text.lineBytes = SplitLines(body, text.encoding == IniEncoding::Utf16Le ? 2 : 1);
  return text;
}

std::string ByteOrderMark(IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::Utf8: return kUtf8Bom;
    case IniEncoding::Utf16Le: return kUtf16LeBom;
    case IniEncoding::Cp936: break;
  }
  return "";
}

std::string EncodeIniPiece(const std::string& utf8, IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::Utf8: return utf8;
    case IniEncoding::Utf16Le: return platform::Utf16LeBytes(platform::Utf8ToUtf16(utf8));
    case IniEncoding::Cp936: break;
  }
  return platform::Utf8ToCp936(utf8);
}

std::string EncodeIniText(const std::string& utf8, IniEncoding encoding) {
  return ByteOrderMark(encoding) + EncodeIniPiece(utf8, encoding);
}

// Characters code page 936 cannot hold become one '?' each, so the converted text is
// exactly as long as the file would hold it.
size_t Cp936Length(const std::string& utf8) { return platform::Utf8ToCp936(utf8).size(); }

std::string TruncateToCp936Bytes(std::string_view utf8, size_t maxBytes) {
  // No character is longer in code page 936 than in UTF-8.
  if (utf8.size() <= maxBytes) return std::string(utf8);
  // The text converted once: its characters follow those of utf8 one for one (a
  // sequence with no code became one "?"), a lead byte from 0x81 up starting a
  // two-byte character, any other byte (ASCII, "?", the euro sign 0x80) being one.
  const std::string cp936 = platform::Utf8ToCp936(utf8);
  size_t used = 0;
  size_t i = 0;
  while (i < utf8.size() && used < cp936.size()) {
    const size_t width = static_cast<unsigned char>(cp936[used]) >= 0x81 ? 2 : 1;
    if (used + width > maxBytes) break;
    used += width;
    i += Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
  }
  return std::string(utf8.substr(0, std::min(i, utf8.size())));
}

}  // namespace qlx
