#include "foundation/ini_file.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ini_document.h"
#include "foundation/ini_text.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"

namespace qlx {

namespace {

// The profile functions' buffers: 1,024 bytes. A value keeps one byte for its NUL; a
// section's list, whose lines each end with a NUL and which ends with a second one, is
// handed on at most 1,021 bytes long (without its last NUL).
constexpr size_t kValueLimit = 1023;
constexpr size_t kSectionListLimit = 1021;

std::string_view StripEnclosingQuotes(std::string_view value) {
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// A line break or NUL in a name or value would write extra lines, i.e. entries or
// sections nobody asked for; such a write is refused.
bool IsWritable(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos; }

std::vector<std::string> SplitEntries(const std::string& text, const std::string& separator) {
  if (separator.empty()) return {text};
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + separator.size();
  }
}

// The entry lines joined by NULs as far as they fit the section buffer, cut (never
// inside a character) where they do not; the NULs then become the separator.
std::string JoinWithinSectionLimit(const std::vector<std::string>& lines, const std::string& separator) {
  std::string joined;
  size_t used = 0;
  for (const std::string& line : lines) {
    const size_t nul = used > 0 ? 1 : 0;  // the NUL that ends the previous line
    if (used + nul >= kSectionListLimit) break;
    const std::string fitting = TruncateToCp936Bytes(line, kSectionListLimit - used - nul);
    if (fitting.empty()) break;
    if (nul) joined += separator;
    joined += fitting;
    used += nul + Cp936Length(fitting);
    if (fitting.size() < line.size()) break;
  }
  return joined;
}

// The profile functions hand back the default without its trailing spaces.
std::string AsReturnedDefault(std::string defaultValue) {
  while (!defaultValue.empty() && defaultValue.back() == ' ') defaultValue.pop_back();
  return TruncateToCp936Bytes(defaultValue, kValueLimit);
}

}  // namespace

struct IniFile::Impl {
  std::string path;
  // Bytes given with SetBytes: the cached document is the whole file.
  bool inMemory = false;
  // The last parse and the stamp of the file it came from.
  mutable std::optional<platform::FileStamp> cachedStamp;
  mutable IniDocument cachedDocument;
  mutable IniEncoding cachedEncoding = IniEncoding::Cp936;
  // Live PinnedReads, and whether a read under them has looked at the file yet.
  mutable int pins = 0;
  mutable bool pinChecked = false;

  // What reads see: the file as it is now or, under a pin, as its first read found it.
  const IniDocument& ForReading() const {
    if (pins > 0 && pinChecked) return cachedDocument;
    const IniDocument& document = OnDisk();
    pinChecked = pins > 0;
    return document;
  }

  // The file as it is on disk now (a missing file reads as an empty one), or the
  // bytes given.
  const IniDocument& OnDisk() const {
    if (inMemory) return cachedDocument;
    const auto stamp = platform::StatFile(path);
    if (stamp && stamp == cachedStamp) return cachedDocument;
    cachedStamp.reset();
    cachedDocument = IniDocument();
    cachedEncoding = IniEncoding::Cp936;
    if (!stamp) return cachedDocument;
    const auto bytes = platform::ReadFileBytes(path);
    if (!bytes) return cachedDocument;
    Load(*bytes);
    cachedStamp = stamp;
    return cachedDocument;
  }

  void Load(const std::string& bytes) const {
    IniText text = DecodeIniBytes(bytes);
    cachedDocument = IniDocument::Parse(text.utf8, std::move(text.lineBytes));
    cachedEncoding = text.encoding;
  }

  // Edits the file as it is now and writes it back, in its own encoding, only when the
  // edit changed something. The edit works on the cached parse itself: a changed file
  // is read again anyway (the bytes written are not the edited lines' own text where
  // they had no code), an unchanged one gets its parse back.
  template <typename Edit>
  void Rewrite(Edit edit) {
    OnDisk();
    IniDocument document = std::move(cachedDocument);
    if (!edit(document)) {
      cachedDocument = std::move(document);
      return;
    }
    cachedStamp.reset();
    const std::string bytes = document.Encode(cachedEncoding);
    if (inMemory) {
      Load(bytes);  // read back as the file would be
      return;
    }
    platform::WriteFileBytes(path, bytes);
    pinChecked = false;
  }
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
IniFile::~IniFile() = default;

void IniFile::SetPath(const std::string& path) {
  impl_->path = path;
  impl_->inMemory = false;
  impl_->cachedStamp.reset();
  impl_->pinChecked = false;
}

void IniFile::SetBytes(const std::string& bytes) {
  impl_->path.clear();
  impl_->inMemory = true;
  impl_->cachedStamp.reset();
  impl_->pinChecked = false;
  impl_->Load(bytes);
}

const std::string& IniFile::Path() const { return impl_->path; }

IniFile::PinnedReads::PinnedReads(const IniFile& file) : file_(file) {
  if (file_.impl_->pins++ == 0) file_.impl_->pinChecked = false;
}
IniFile::PinnedReads::~PinnedReads() { --file_.impl_->pins; }

std::string IniFile::ReadString(const std::string& section, const std::string& keyName,
                                const std::string& defaultValue) const {
  const auto value = keyName.empty() ? std::nullopt : impl_->ForReading().Value(section, keyName);
  if (!value) return AsReturnedDefault(defaultValue);
  return TruncateToCp936Bytes(StripEnclosingQuotes(TrimAtNul(*value)), kValueLimit);
}

void IniFile::WriteString(const std::string& section, const std::string& keyName, const std::string& value) {
  if (section.empty() || keyName.empty() || !IsWritable(section + keyName + value)) return;
  impl_->Rewrite([&](IniDocument& document) { return document.SetValue(section, keyName, value); });
}

void IniFile::WriteSection(const std::string& section, const std::string& keyValueString,
                           const std::string& splitString) {
  const auto entries = SplitEntries(keyValueString, splitString);
  if (section.empty() || !IsWritable(section)) return;
  for (const std::string& entry : entries) {
    if (!IsWritable(entry)) return;
  }
  impl_->Rewrite([&](IniDocument& document) { return document.ReplaceSection(section, entries); });
}

std::string IniFile::ReadSection(const std::string& section, const std::string& splitString) const {
  return JoinWithinSectionLimit(impl_->ForReading().SectionLines(section), splitString);
}

void IniFile::DeleteSection(const std::string& section) {
  impl_->Rewrite([&](IniDocument& document) { return document.RemoveSection(section); });
}

void IniFile::DeleteKeyName(const std::string& section, const std::string& keyName) {
  impl_->Rewrite([&](IniDocument& document) { return document.RemoveKey(section, keyName); });
}

}  // namespace qlx
