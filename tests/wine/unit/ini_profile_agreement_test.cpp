// IniFile against Windows' own profile functions, used the way the programs used them:
// the ANSI forms (code page 936 here) with 1,024-byte buffers, results cut at the
// first NUL (values) or joined at the NULs (sections). Reads of the same bytes must
// agree, and files changed by IniFile must read like files changed by the profile writes.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "foundation/ini_file.h"
#include "foundation/ini_text.h"
#include "platform/file_system.h"
#include "platform/text.h"

using namespace qlx;
using platform::Cp936ToUtf8;
using platform::Utf8ToCp936;

namespace {

constexpr char kFolder[] = "C:\\Windows\\Temp\\QlxIniAgreement";
constexpr DWORD kBufferSize = 1024;

std::string ProfileReadString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& defaultValue) {
  char buffer[kBufferSize] = {};
  const DWORD copied = GetPrivateProfileStringA(Utf8ToCp936(section).c_str(), Utf8ToCp936(key).c_str(),
                                                Utf8ToCp936(defaultValue).c_str(), buffer, kBufferSize,
                                                Utf8ToCp936(path).c_str());
  const std::string bytes(buffer, copied);
  return Cp936ToUtf8(bytes.substr(0, bytes.find('\0')));
}

// A list cut by the buffer may end in the first byte of a double-byte character, which
// the programs showed as a broken character; IniFile ends before it instead.
void DropBrokenLastCharacter(std::string& cp936) {
  size_t i = 0;
  while (i < cp936.size()) {
    const auto byte = static_cast<unsigned char>(cp936[i]);
    const size_t width = byte >= 0x81 && byte <= 0xFE ? 2 : 1;
    if (i + width > cp936.size()) {
      cp936.resize(i);
      return;
    }
    i += width;
  }
}

// The reported count excludes the final NUL; the list is taken up to the double NUL,
// at most that count less one, and its NULs become the separator.
std::string ProfileReadSection(const std::string& path, const std::string& section, const std::string& split) {
  char buffer[kBufferSize] = {};
  const DWORD copied = GetPrivateProfileSectionA(Utf8ToCp936(section).c_str(), buffer, kBufferSize,
                                                 Utf8ToCp936(path).c_str());
  std::string list;
  for (DWORD i = 0; i + 1 < copied && !(buffer[i] == '\0' && i > 0 && buffer[i - 1] == '\0'); ++i) list += buffer[i];
  while (!list.empty() && list.back() == '\0') list.pop_back();
  DropBrokenLastCharacter(list);
  std::string joined;
  for (char c : list) joined += c == '\0' ? split : std::string(1, c);
  return Cp936ToUtf8(joined);
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

struct Query {
  std::string section;
  std::string key;  // "" asks for the whole section
};

class IniProfileAgreement : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 936u) << "the Wine prefix must run with LANG=zh_CN.UTF-8";
    platform::CreateDirectoryOne(kFolder);
  }
  // Every case has files of its own: the profile functions keep recent files cached.
  std::string NewPath(const std::string& tag) {
    const std::string path = std::string(kFolder) + "\\" + tag + std::to_string(++counter_) + ".ini";
    platform::DeleteFileAt(path);
    return path;
  }

  static void ExpectSameReads(const std::string& ours, const std::string& theirs, const std::vector<Query>& queries) {
    IniFile ini;
    ini.SetPath(ours);
    for (const Query& q : queries) {
      if (q.key.empty()) {
        EXPECT_EQ(ini.ReadSection(q.section, "|"), ProfileReadSection(theirs, q.section, "|")) << "[" << q.section << "]";
      } else {
        EXPECT_EQ(ini.ReadString(q.section, q.key, "dflt"), ProfileReadString(theirs, q.section, q.key, "dflt"))
            << "[" << q.section << "] " << q.key;
      }
    }
  }

 private:
  int counter_ = 0;
};

const std::string kRulesFile =
    "top=before any section\r\n"
    "[Main]\r\n"
    "  Key One  =   spaced value  \t\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    ";comment=1\r\n"
    "Quoted=\"in quotes\"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Inner=\"a\" \"b\"\r\n"
    "Dup=first\r\n"
    "Dup=second\r\n"
    "Eq=a=b\r\n"
    "\r\n"
    "[main]\r\n"
    "Later=hidden\r\n"
    "[ Padded ]\r\n"
    "k=v\r\n"
    "[基本信息]\r\n"
    "产品英文名称=Abc\r\n"
    "产品中文名称 = 产品 \r\n";

const std::vector<Query> kRulesQueries = {
    {"Main", "Key One"}, {"MAIN", "key one"}, {" Main ", " Key One "}, {"Main", "Empty"},  {"Main", "NoEquals"},
    {"Main", ";comment"}, {"Main", "Quoted"}, {"Main", "Single"},     {"Main", "Half"},   {"Main", "Inner"},
    {"Main", "Dup"},      {"Main", "Eq"},     {"Main", "Later"},      {"Main", "top"},    {"Padded", "k"},
    {" Padded ", "k"},    {"基本信息", "产品英文名称"},          {"基本信息", "产品中文名称"}, {"基本信息", "缺少"},
    {"缺少", "产品英文名称"},     {"Main", ""},       {"main", ""},          {"基本信息", ""},       {"缺少", ""},
};

// The read rules agree on one file, in each encoding the files may come in.
TEST_F(IniProfileAgreement, ReadRulesInEveryEncoding) {
  for (IniEncoding encoding : {IniEncoding::Cp936, IniEncoding::Utf8, IniEncoding::Utf16Le}) {
    const std::string path = NewPath("rules");
    ASSERT_TRUE(platform::WriteFileBytes(path, EncodeIniText(kRulesFile, encoding)));
    SCOPED_TRACE(static_cast<int>(encoding));
    ExpectSameReads(path, path, kRulesQueries);
  }
}

// A default comes back alike for an empty key name, a missing key and a missing file,
// with blanks at either end.
TEST_F(IniProfileAgreement, DefaultsAgree) {
  const std::string path = NewPath("defaults");
  ASSERT_TRUE(platform::WriteFileBytes(path, Utf8ToCp936("[基本信息]\r\n产品英文名称=Abc\r\n")));
  const std::string missingFile = NewPath("missing");
  IniFile ini;
  ini.SetPath(path);
  for (const std::string& dflt : {std::string(" dflt \t  "), std::string("默认  "), std::string()}) {
    EXPECT_EQ(ini.ReadString("基本信息", "", dflt), ProfileReadString(path, "基本信息", "", dflt)) << "[" << dflt << "]";
    EXPECT_EQ(ini.ReadString("基本信息", "缺少", dflt), ProfileReadString(path, "基本信息", "缺少", dflt));
    ini.SetPath(missingFile);
    EXPECT_EQ(ini.ReadString("基本信息", "产品英文名称", dflt),
              ProfileReadString(missingFile, "基本信息", "产品英文名称", dflt));
    ini.SetPath(path);
  }
}

// Values and sections past the 1,024-byte buffers are cut the same way, in ASCII and
// in Chinese.
TEST_F(IniProfileAgreement, BufferLimits) {
  std::string text = "[v]\r\nascii=" + std::string(1500, 'a') + "\r\nchinese=" + Repeat("汉", 600) +
                     "\r\nmixed=a" + Repeat("汉", 600) + "\r\nexact=" + std::string(1023, 'b') + "\r\n";
  text += "[ascii]\r\n";
  for (int i = 0; i < 120; ++i) text += "key" + std::to_string(100 + i) + "=value\r\n";
  text += "[chinese]\r\n";
  for (int i = 0; i < 120; ++i) text += "键" + std::to_string(100 + i) + "=汉字\r\n";
  text += "[odd]\r\n";
  for (int i = 0; i < 120; ++i) text += "k" + std::to_string(100 + i) + "=汉字值\r\n";
  std::vector<Query> queries = {{"v", "ascii"}, {"v", "chinese"}, {"v", "mixed"}, {"v", "exact"},
                                 {"ascii", ""},   {"chinese", ""},   {"odd", ""}};
  // Lists of 1,019 to 1,024 bytes: two lines, the second of a length that sets the total.
  for (int total = 1019; total <= 1024; ++total) {
    const std::string name = "b" + std::to_string(total);
    text += "[" + name + "]\r\nfirst=1\r\nk=" + std::string(total - 8 - 2, 'x') + "\r\n";
    queries.push_back({name, ""});
  }
  const std::string path = NewPath("limits");
  ASSERT_TRUE(platform::WriteFileBytes(path, Utf8ToCp936(text)));
  ExpectSameReads(path, path, queries);
}

// One edit, done by IniFile on one copy and by the profile writes on another.
struct Edit {
  std::string name;
  std::function<void(IniFile&)> ours;
  std::function<void(const std::string& path)> theirs;
};

void ProfileWrite(const std::string& path, const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section ? Utf8ToCp936(section).c_str() : nullptr, key ? Utf8ToCp936(key).c_str() : nullptr,
                             value ? Utf8ToCp936(value).c_str() : nullptr, Utf8ToCp936(path).c_str());
}

// The section text with its entries NUL-separated and a second NUL at the end.
void ProfileWriteSection(const std::string& path, const std::string& section, const std::string& entries) {
  std::string list = Utf8ToCp936(entries);
  for (char& c : list) {
    if (c == '|') c = '\0';
  }
  list += std::string(2, '\0');
  WritePrivateProfileSectionA(Utf8ToCp936(section).c_str(), list.data(), Utf8ToCp936(path).c_str());
}

// Writes leave files that read alike, whether IniFile or the profile functions wrote
// them, starting from a file with comments, blank lines and duplicate sections, and
// from no file at all.
TEST_F(IniProfileAgreement, WritesAgree) {
  const std::vector<Edit> edits = {
      {"new value", [](IniFile& f) { f.WriteString("基本信息", "产品版本编号", "2.0"); },
       [](const std::string& p) { ProfileWrite(p, "基本信息", "产品版本编号", "2.0"); }},
      {"replace value", [](IniFile& f) { f.WriteString("MAIN", "dup", " new "); },
       [](const std::string& p) { ProfileWrite(p, "MAIN", "dup", " new "); }},
      {"new section", [](IniFile& f) { f.WriteString("新节", "键", "值"); },
       [](const std::string& p) { ProfileWrite(p, "新节", "键", "值"); }},
      {"write section", [](IniFile& f) { f.WriteSection("main", "a=1|b = 2|a=3", "|"); },
       [](const std::string& p) { ProfileWriteSection(p, "main", "a=1|b = 2|a=3"); }},
      {"delete key", [](IniFile& f) { f.DeleteKeyName("Main", "Key One"); },
       [](const std::string& p) { ProfileWrite(p, "Main", "Key One", nullptr); }},
      {"delete key of later section", [](IniFile& f) { f.DeleteKeyName("Main", "Later"); },
       [](const std::string& p) { ProfileWrite(p, "Main", "Later", nullptr); }},
      {"delete section", [](IniFile& f) { f.DeleteSection("main"); },
       [](const std::string& p) { ProfileWrite(p, "main", nullptr, nullptr); }},
  };
  std::vector<Query> queries = kRulesQueries;
  queries.insert(queries.end(), {{"基本信息", "产品版本编号"}, {"Main", "a"}, {"Main", "b"}, {"新节", "键"}, {"新节", ""}});
  for (const std::string& start : {kRulesFile, std::string()}) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(edit.name + (start.empty() ? " on no file" : ""));
      const std::string ours = NewPath("ours");
      const std::string theirs = NewPath("theirs");
      if (!start.empty()) {
        ASSERT_TRUE(platform::WriteFileBytes(ours, Utf8ToCp936(start)));
        ASSERT_TRUE(platform::WriteFileBytes(theirs, Utf8ToCp936(start)));
      }
      IniFile ini;
      ini.SetPath(ours);
      edit.ours(ini);
      edit.theirs(theirs);
      ExpectSameReads(ours, theirs, queries);
      ExpectSameReads(ours, ours, queries);  // and Windows reads our file the same way
      EXPECT_EQ(platform::PathExists(ours), platform::PathExists(theirs));
    }
  }
}

}  // namespace
