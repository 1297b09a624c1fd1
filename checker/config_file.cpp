/*
 * Holds a configuration in two forms: decoded lines with their numbers, used to place findings,
 * and an IniFile that answers with the values the programs read. The constructor also searches the
 * raw bytes for the first one that does not fit the encoding. Lookups by line go through
 * FirstSectionIndex, so they see only the first section of a name, whatever its case.
 */
#include "checker/config_file.h"

#include <algorithm>
#include <set>

#include "platform/text.h"

namespace qlx::checker {

namespace {

using platform::EqualsIgnoreCase;

constexpr unsigned char kUtf8Bom[] = {0xEF, 0xBB, 0xBF};

unsigned char At(const std::string& bytes, size_t i) { return static_cast<unsigned char>(bytes[i]); }

// Offset of the first invalid byte, or npos.
size_t InvalidCp936(const std::string& bytes, size_t from) {
  for (size_t i = from; i < bytes.size(); ++i) {
    const unsigned char lead = At(bytes, i);
    if (lead < 0x81) continue;  // ASCII, and 0x80 (the euro sign)
    if (lead == 0xFF || i + 1 >= bytes.size()) return i;
    const unsigned char trail = At(bytes, i + 1);
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return i;
    // Steps over the trail byte, which can look like ASCII: in 0x81 0x5C the second byte belongs
    // to the character and is no backslash.
    ++i;
  }
  return std::string::npos;
}

// The lead's high bits give the length: 0xE4 >> 4 is 0xE, so three bytes are expected. A stray
// continuation byte gets length 0, and 0xC0 and 0xC1 are refused because they would spell ASCII in
// two bytes. The offset returned is the lead's, even when a later byte is the wrong one.
size_t InvalidUtf8(const std::string& bytes, size_t from) {
  for (size_t i = from; i < bytes.size();) {
    const unsigned char lead = At(bytes, i);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size()) return i;
    for (size_t k = 1; k < length; ++k) {
      if ((At(bytes, i + k) & 0xC0) != 0x80) return i;
    }
    i += length;
  }
  return std::string::npos;
}

size_t InvalidUtf16Le(const std::string& bytes, size_t from) {
  for (size_t i = from; i < bytes.size(); i += 2) {
    if (i + 1 >= bytes.size()) return i;
    const unsigned unit = At(bytes, i) | (At(bytes, i + 1) << 8);
    if (unit >= 0xDC00 && unit <= 0xDFFF) return i;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 3 >= bytes.size()) return i;
      const unsigned next = At(bytes, i + 2) | (At(bytes, i + 3) << 8);
      if (next < 0xDC00 || next > 0xDFFF) return i;
      // A surrogate pair takes four bytes: two are skipped here and two by the loop.
      i += 2;
    }
  }
  return std::string::npos;
}

int LineAt(const std::string& bytes, size_t offset) {
  return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace

std::optional<int> FirstInvalidLine(const std::string& bytes) {
  size_t bad = std::string::npos;
  if (bytes.size() >= 3 && std::equal(kUtf8Bom, kUtf8Bom + 3, bytes.begin(),
                                      [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
    bad = InvalidUtf8(bytes, 3);
  } else if (bytes.size() >= 2 && At(bytes, 0) == 0xFF && At(bytes, 1) == 0xFE) {
    bad = InvalidUtf16Le(bytes, 2);
  } else {
    // Without a mark the text is judged as code page 936, even if it was saved as UTF-8.
    bad = InvalidCp936(bytes, 0);
  }
  if (bad == std::string::npos) return std::nullopt;
  return LineAt(bytes, bad);
}

ConfigFile::ConfigFile(Program program, const std::string& bytes, const std::string& readPath)
    : program_(program), badEncodingLine_(FirstInvalidLine(bytes)), ini_(std::make_unique<IniFile>()) {
  const IniText text = DecodeIniBytes(bytes);
  encoding_ = text.encoding;
  lines_ = IniDocument::Parse(text.utf8).NamedLines();
  // Values come from the file at readPath but lines_ from bytes, so the two must hold the same
  // content, or findings would point at the wrong lines.
  ini_->SetPath(readPath);
}

std::string ConfigFile::Value(const std::string& section, const std::string& key) const {
  return ini_->ReadString(section, key, "");
}

// The result is an index into lines_, not a line number.
std::optional<size_t> ConfigFile::FirstSectionIndex(const std::string& section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].isSection && EqualsIgnoreCase(lines_[i].name, section)) return i;
  }
  return std::nullopt;
}

bool ConfigFile::HasSection(const std::string& section) const { return FirstSectionIndex(section).has_value(); }

int ConfigFile::LineOf(const std::string& section, const std::string& key) const {
  const auto header = FirstSectionIndex(section);
  if (!header) return 1;
  for (size_t i = *header + 1; i < lines_.size() && !lines_[i].isSection; ++i) {
    // An empty key asks for the section's own line, so it must not match an entry whose name is
    // empty.
    if (!key.empty() && EqualsIgnoreCase(lines_[i].name, key)) return lines_[i].number;
  }
  return lines_[*header].number;
}

std::vector<IniDocument::NamedLine> ConfigFile::ReadKeys(const std::string& section) const {
  std::vector<IniDocument::NamedLine> keys;
  const auto header = FirstSectionIndex(section);
  if (!header) return keys;
  std::set<std::string> seen;
  for (size_t i = *header + 1; i < lines_.size() && !lines_[i].isSection; ++i) {
    // insert reports true only for a name not met before, so of "Path" and a later "PATH" the
    // first is kept.
    if (seen.insert(platform::AsciiUpper(lines_[i].name)).second) keys.push_back(lines_[i]);
  }
  return keys;
}

}  // namespace qlx::checker
