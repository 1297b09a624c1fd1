// The INI document: the input is a file (parse, read, write, read again). The parse
// prints back what it read, reads obey the profile limits, a write changes only what
// it names and keeps every other line byte for byte.
// Each parse is one that can show something new: the reads and the first write share
// the file's one parse, the file is read again only after a write, and the edits no
// property looks at act on a parsed copy.
#include <algorithm>
#include <cstdint>

#include "foundation/ini_document.h"
#include "foundation/ini_file.h"
#include "foundation/ini_text.h"
#include "fuzz/fuzz_check.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/machine_control.h"
#include "platform/text.h"

using namespace qlx;
namespace headless = qlx::platform::headless;

namespace {

constexpr char kPath[] = "C:\\Setup\\fuzz.ini";

// True when the lines of before all appear in after, in order.
bool IsSubsequence(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  size_t next = 0;
  for (const std::string& line : after) {
    if (next < before.size() && line == before[next]) ++next;
  }
  return next == before.size();
}

// Parse then print gives the text back when its lines end in CR LF; a second parse
// changes nothing; with no edit the file's own bytes come back. Returns the parse.
IniDocument CheckPrintBack(const std::string& bytes, const IniText& text) {
  IniDocument document = IniDocument::Parse(text.utf8, text.lineBytes);
  const std::string printed = document.Text();
  QLX_FUZZ_CHECK(IniDocument::Parse(printed).Text() == printed);
  if (printed != text.utf8) return document;
  const std::string body = text.encoding == IniEncoding::Utf16Le ? bytes.substr(0, bytes.size() & ~size_t{1}) : bytes;
  QLX_FUZZ_CHECK(document.Encode(text.encoding) == body);
  return document;
}

// Names of the first sections and keys in the file, so reads and writes hit it.
std::vector<std::pair<std::string, std::string>> NamesIn(const std::string& utf8) {
  std::vector<std::pair<std::string, std::string>> names{{"s", "k"}};
  std::string section;
  size_t start = 0;
  while (start < utf8.size() && names.size() < 8) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    const std::string line = utf8.substr(start, end - start);
    start = end + 1;
    const size_t close = line.rfind(']');
    if (!line.empty() && line[0] == '[' && close != std::string::npos) {
      section = line.substr(1, close - 1);
    } else if (const size_t equals = line.find('='); equals != std::string::npos) {
      names.emplace_back(section, line.substr(0, equals));
    }
  }
  return names;
}

void CheckReadsAndWrites(const std::string& bytes, const IniText& text) {
  headless::PutFile(kPath, bytes);
  IniFile ini;
  ini.SetPath(kPath);
  const auto names = NamesIn(text.utf8);
  {
    const IniFile::PinnedReads pinned(ini);
    std::vector<std::string> sectionsRead;
    for (const auto& [section, key] : names) {
      const std::string value = ini.ReadString(section, key, "");
      QLX_FUZZ_CHECK(Cp936Length(value) <= 1023);
      if (std::find(sectionsRead.begin(), sectionsRead.end(), section) == sectionsRead.end()) {
        QLX_FUZZ_CHECK(Cp936Length(ini.ReadSection(section, "")) <= 1021);
        sectionsRead.push_back(section);
      }
      QLX_FUZZ_CHECK(ini.ReadString(section, key, "") == value);  // a read changes nothing
    }
  }
  // A new key: every line the file had is still there, byte for byte.
  const auto [section, key] = names.back();
  const bool existed = platform::AsciiUpper(text.utf8).find("FUZZ-NEW") != std::string::npos;
  ini.WriteString(section, "fuzz-new", "value 1");
  const std::string written = platform::ReadFileBytes(kPath).value_or("");
  const IniText after = DecodeIniBytes(written);
  QLX_FUZZ_CHECK(after.encoding == text.encoding);
  if (!existed) QLX_FUZZ_CHECK(IsSubsequence(text.lineBytes, after.lineBytes));
  if (section.find_first_of(std::string("\r\n]\0", 4)) == std::string::npos &&
      section.find_first_not_of(" \t\v\f\x1A") != std::string::npos) {
    QLX_FUZZ_CHECK(ini.ReadString(section, "fuzz-new", "") == "value 1");
  }
  // Replacing a section leaves exactly the entries written.
  ini.WriteSection("fuzz", "a=1|b=2", "|");
  QLX_FUZZ_CHECK(ini.ReadSection("fuzz", "|") == "a=1|b=2");
}

// Emptying a value, then removing the key and its section, on the parsed input: the
// edits must hold up on any text, and the result must still encode.
void EditParsed(IniDocument document, const IniText& text) {
  const auto [section, key] = NamesIn(text.utf8).back();
  document.SetValue(section, key, "");
  document.RemoveKey(section, key);
  document.RemoveSection(section);
  document.Encode(text.encoding);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool prepared = [] {
    headless::ResetMachine();
    headless::MakeDirectories("C:\\Setup");
    return true;
  }();
  (void)prepared;
  const std::string bytes(fuzz::AsText(data, size));
  const IniText text = DecodeIniBytes(bytes);
  IniDocument parsed = CheckPrintBack(bytes, text);
  CheckReadsAndWrites(bytes, text);
  EditParsed(std::move(parsed), text);
  return 0;
}
