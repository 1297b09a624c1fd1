/*
 * Keeps an INI text as a list of classified lines; lookups and edits work on positions in that
 * list. Parse splits the text and notes where each section name first occurs, and a lookup then
 * goes from header to section end to entry. Each edit drops those noted positions first, because
 * inserting or erasing lines shifts them, and later lookups scan instead. A line made by an edit
 * carries no file bytes, which is how Encode tells it from one it can give back as read.
 */
#include "foundation/ini_document.h"

#include <string_view>
#include <utility>

#include "platform/text.h"

namespace qlx {

namespace {

constexpr size_t kNone = std::string::npos;

// The profile functions also count CR and the DOS end-of-file mark as blanks.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A'; }

std::string_view Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string_view TrimStart(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  return text.substr(begin);
}

// Lines as Parse splits them: one per LF, and one more for text after the last LF.
size_t LineCount(const std::string& text) {
  size_t count = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) ++count;
  return count + (text.empty() || text.back() == '\n' ? 0 : 1);
}

}  // namespace

IniDocument::Line IniDocument::ParseLine(std::string raw) {
  Line line;
  line.text = std::move(raw);
  // A view into line.text, so the text has to be in place before this and stay unchanged while the
  // parts are cut from it.
  const std::string_view trimmed = Trim(line.text);
  if (trimmed.empty()) return line;
  // The last ']' closes the name and what follows it is ignored: "[ Setup ] x" gives "Setup".
  // Without a ']' the line falls through and becomes an entry. "[]" is a section with an empty
  // name, which ends the one before it but cannot be looked up.
  const size_t close = trimmed[0] == '[' ? trimmed.rfind(']') : kNone;
  if (close != kNone) {
    line.kind = Kind::Section;
    line.name = Trim(trimmed.substr(1, close - 1));
    return line;
  }
  line.kind = Kind::Entry;
  // The first '=' splits, so "a = b = c" has the key "a" and the value "b = c". "a=" has an empty
  // value, while "a" has none.
  const size_t equals = trimmed.find('=');
  if (equals == kNone) {
    line.name = trimmed;
  } else {
    line.name = Trim(trimmed.substr(0, equals));
    line.value = std::string(TrimStart(trimmed.substr(equals + 1)));
  }
  return line;
}

IniDocument::Line IniDocument::MakeEntry(const std::string& key, const std::string& value) {
  std::string text(Trim(key));
  text += '=';
  text += TrimStart(value);
  // Parsed again rather than filled in by hand, so that name and value are what a later reading of
  // the same text would give.
  return ParseLine(std::move(text));
}

IniDocument IniDocument::Parse(const std::string& utf8Text, std::vector<std::string> lineBytes) {
  IniDocument document;
  document.lines_.reserve(lineBytes.empty() ? LineCount(utf8Text) : lineBytes.size());
  size_t start = 0;
  while (start < utf8Text.size()) {
    size_t end = utf8Text.find('\n', start);
    if (end == kNone) end = utf8Text.size();
    // "a\r\nb" gives "a" (end 2, length 1) and then "b", which ends at the text's end. The test
    // end > start keeps an empty line from looking at the character before it.
    const size_t length = end > start && utf8Text[end - 1] == '\r' ? end - start - 1 : end - start;
    document.lines_.push_back(ParseLine(utf8Text.substr(start, length)));
    start = end + 1;
  }
  // Bytes are matched to lines by position alone, so with differing counts none are used and
  // Encode encodes every line anew.
  if (lineBytes.size() == document.lines_.size()) {
    for (size_t i = 0; i < lineBytes.size(); ++i) document.lines_[i].fileBytes = std::move(lineBytes[i]);
  }
  document.firstSection_.emplace();
  for (size_t i = 0; i < document.lines_.size(); ++i) {
    const Line& line = document.lines_[i];
    if (line.kind == Kind::Section && !line.name.empty()) {
      // emplace leaves a name that is already there alone, so the first header of a name wins, as
      // it does in a scan.
      document.firstSection_->emplace(line.name, i);
    }
  }
  return document;
}

std::string IniDocument::Text() const {
  std::string text;
  for (const Line& line : lines_) text += line.text + "\r\n";
  return text;
}

// The encoding has to be the one the lines were read in, since their bytes are copied without
// conversion.
std::string IniDocument::Encode(IniEncoding encoding) const {
  const std::string lineEnd = EncodeIniPiece("\r\n", encoding);
  std::string bytes = ByteOrderMark(encoding);
  std::string edited;  // a run of edited lines, encoded in one go
  const auto flushEdited = [&] {
    if (edited.empty()) return;
    bytes += EncodeIniPiece(edited, encoding);
    edited.clear();
  };
  for (const Line& line : lines_) {
    if (!line.fileBytes) {
      edited += line.text + "\r\n";
      continue;
    }
    // Edited lines gathered so far come before this one and must be written first to keep the
    // order.
    flushEdited();
    bytes += *line.fileBytes + lineEnd;
  }
  flushEdited();
  return bytes;
}

size_t IniDocument::FindSection(const std::string& section, size_t from) const {
  const std::string_view name = Trim(section);
  // The map knows first headers only, so a search that starts further down has to scan.
  if (from == 0 && firstSection_) {
    const auto found = firstSection_->find(name);
    return found == firstSection_->end() ? kNone : found->second;
  }
  for (size_t i = from; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::Section && !line.name.empty() && platform::EqualsIgnoreCase(line.name, name)) return i;
  }
  return kNone;
}

size_t IniDocument::SectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return i;
}

size_t IniDocument::FindEntry(size_t header, const std::string& key) const {
  const std::string_view name = Trim(key);
  const size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    // Comment lines are entries too: ";a=1" has the name ";a", so a search for "a" passes it by.
    if (lines_[i].kind == Kind::Entry && platform::EqualsIgnoreCase(lines_[i].name, name)) return i;
  }
  return kNone;
}

std::optional<std::string> IniDocument::Value(const std::string& section, const std::string& key) const {
  const size_t header = FindSection(section);
  if (header == kNone) return std::nullopt;
  const size_t entry = FindEntry(header, key);
  if (entry == kNone) return std::nullopt;
  return lines_[entry].value;
}

std::vector<std::string> IniDocument::SectionLines(const std::string& section) const {
  std::vector<std::string> out;
  const size_t header = FindSection(section);
  if (header == kNone) return out;
  const size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != Kind::Entry || line.name.empty() || line.name[0] == ';') continue;
    // Put together from the parsed parts, so "a = 1" comes out as "a=1".
    out.push_back(line.value ? line.name + "=" + *line.value : line.name);
  }
  return out;
}

std::vector<IniDocument::NamedLine> IniDocument::NamedLines() const {
  std::vector<NamedLine> out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::Blank || line.name.empty() || line.name[0] == ';') continue;
    out.push_back({static_cast<int>(i + 1), line.kind == Kind::Section, line.name, line.value});
  }
  return out;
}

size_t IniDocument::AppendSection(const std::string& section) {
  // A blank line sets the new section apart, unless the text is empty or already ends with one.
  if (!lines_.empty() && lines_.back().kind != Kind::Blank) lines_.push_back(Line{});
  lines_.push_back(ParseLine("[" + std::string(Trim(section)) + "]"));
  return lines_.size() - 1;
}

// New entries go after the section's last non-blank line, so a blank line that
// separates it from the next section stays in place.
void IniDocument::InsertEntry(size_t header, Line entry) {
  // With the header at 0, entries at 1 and 2, a blank line at 3 and the next header at 4, at goes
  // from 4 to 3. It stops right below the header when the section holds only blank lines.
  size_t at = SectionEnd(header);
  while (at > header + 1 && lines_[at - 1].kind == Kind::Blank) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

bool IniDocument::SetValue(const std::string& section, const std::string& key, const std::string& value) {
  firstSection_.reset();
  size_t header = FindSection(section);
  if (header == kNone) header = AppendSection(section);
  const size_t entry = FindEntry(header, key);
  if (entry == kNone) {
    InsertEntry(header, MakeEntry(key, value));
    return true;
  }
  // A key without '=' has no value and differs even from "", so setting "" turns "key" into
  // "key=".
  if (lines_[entry].value == TrimStart(value)) return false;
  // The key keeps the spelling it has in the file, whatever letter case the caller used.
  lines_[entry] = MakeEntry(lines_[entry].name, value);
  return true;
}

bool IniDocument::RemoveKey(const std::string& section, const std::string& key) {
  firstSection_.reset();
  // Unlike Value, this goes on to later sections of the same name until one holds the key.
  for (size_t header = FindSection(section); header != kNone; header = FindSection(section, header + 1)) {
    const size_t entry = FindEntry(header, key);
    if (entry != kNone) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(entry));
      return true;
    }
  }
  return false;
}

bool IniDocument::RemoveSection(const std::string& section) {
  firstSection_.reset();
  const size_t header = FindSection(section);
  if (header == kNone) return false;
  // Comments and blank lines up to the next header go with the section; a later section of the
  // same name stays.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
               lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
  return true;
}

// One pass: the section's entries are dropped as the lines are copied, and the new
// ones go in right after the first header of the name.
bool IniDocument::ReplaceSection(const std::string& section, const std::vector<std::string>& entries) {
  firstSection_.reset();
  std::vector<Line> newEntries;
  for (const std::string& entry : entries) {
    const size_t equals = entry.find('=');
    if (equals != kNone) newEntries.push_back(MakeEntry(entry.substr(0, equals), entry.substr(equals + 1)));
  }
  const std::string name(Trim(section));
  std::vector<Line> kept;
  kept.reserve(lines_.size() + newEntries.size());
  bool changed = false;
  bool inSection = false;
  bool filled = false;
  for (Line& line : lines_) {
    const Kind kind = line.kind;
    // Only a header changes this, so it holds for all lines up to the next one. The name is
    // compared before the line is moved away below.
    if (kind == Kind::Section) inSection = !line.name.empty() && platform::EqualsIgnoreCase(line.name, name);
    // Comment lines count as entries and are dropped as well; blank lines stay.
    if (inSection && kind == Kind::Entry) {
      changed = true;
      continue;
    }
    kept.push_back(std::move(line));
    // Only the first header gets the entries: [A], x=1, [a], y=2 with the new entry z=3 becomes
    // [A], z=3, [a].
    if (inSection && kind == Kind::Section && !filled) {
      kept.insert(kept.end(), newEntries.begin(), newEntries.end());
      filled = true;
    }
  }
  lines_ = std::move(kept);
  // With nothing to write, a missing section is not created.
  if (newEntries.empty()) return changed;
  // No header of that name was found, so the new section goes to the end, with its entries right
  // after its header.
  if (!filled) {
    AppendSection(section);
    lines_.insert(lines_.end(), newEntries.begin(), newEntries.end());
  }
  return true;
}

}  // namespace qlx
