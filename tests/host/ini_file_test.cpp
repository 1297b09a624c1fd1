#include "foundation/ini_file.h"

#include <gtest/gtest.h>


#include "foundation/ini_text.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/text.h"
#include "headless_machine_fixture.h"

using namespace qlx;
namespace headless = qlx::platform::headless;

namespace {

constexpr char kPath[] = "C:\\Setup\\QlxInstaller.ini";

class IniFileTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::MakeDirectories("C:\\Setup");
    ini.SetPath(kPath);
  }
  // Test texts are UTF-8 here; the file holds them in code page 936.
  static void PutCp936(const std::string& utf8) { headless::PutFile(kPath, platform::Utf8ToCp936(utf8)); }
  static std::string FileAsUtf8() { return platform::Cp936ToUtf8(platform::ReadFileBytes(kPath).value_or("")); }

  IniFile ini;
};

// A value is found by section and key; a missing key, section or file gives the default.
TEST_F(IniFileTest, ReadStringFindsValueOrDefault) {
  EXPECT_EQ(ini.ReadString("基本信息", "产品英文名称", "dflt"), "dflt") << "no file yet";
  PutCp936("[基本信息]\r\n产品英文名称=Abc\r\n");
  EXPECT_EQ(ini.ReadString("基本信息", "产品英文名称", ""), "Abc");
  EXPECT_EQ(ini.ReadString("基本信息", "产品中文名称", ""), "");
  EXPECT_EQ(ini.ReadString("基本信息", "产品中文名称", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("其他", "产品英文名称", "dflt"), "dflt");
}

// An empty key name finds nothing; the default comes back without its trailing spaces.
TEST_F(IniFileTest, EmptyKeyNameGivesTheTrimmedDefault) {
  PutCp936("[基本信息]\r\n产品英文名称=Abc\r\n");
  EXPECT_EQ(ini.ReadString("基本信息", "", " dflt \t  "), " dflt \t");
  EXPECT_EQ(ini.ReadString("基本信息", "缺少", "dflt  "), "dflt");
}

// The profile rules, case by case.
TEST_F(IniFileTest, ProfileReadRules) {
  PutCp936(
      "top=before any section\r\n"
      "[Main]\r\n"
      "  Key One  =   spaced value  \t\r\n"
      "Empty=\r\n"
      "NoEquals\r\n"
      "Quoted=\"in quotes\"\r\n"
      "Single='x'\r\n"
      "Half=\"open\r\n"
      "Dup=first\r\n"
      "Dup=second\r\n"
      "Eq=a=b\r\n"
      "[main]\r\n"
      "Later=hidden by the first section of the name\r\n"
      "[ Padded ]\r\n"
      "k=v\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Main", "Key One", "spaced value"},   // blanks around key and value dropped
      {"MAIN", "key one", "spaced value"},   // names ignore letter case
      {" Main ", " Key One ", "spaced value"},  // and blanks around the asked names
      {"Main", "Empty", ""},                 // present with nothing after '='
      {"Main", "NoEquals", "dflt"},          // a key without '=' has no value
      {"Main", "Quoted", "in quotes"},       // enclosing quotes are removed
      {"Main", "Single", "x"},
      {"Main", "Half", "\"open"},            // a lone quote stays
      {"Main", "Dup", "first"},              // the first entry wins
      {"Main", "Eq", "a=b"},                 // only the first '=' splits
      {"Main", "Later", "dflt"},             // only the first section of a name is searched
      {"Main", "top", "dflt"},               // lines before any section belong to none
      {"Padded", "k", "v"},                  // blanks inside the brackets are dropped
      {" Padded ", "k", "v"},
      {"Main", "", "dflt"},                  // an empty key name finds nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
  }
  PutCp936(std::string("[s]\r\nk=\"ab\0cd\"\r\n", 16));
  EXPECT_EQ(ini.ReadString("s", "k", ""), "\"ab") << "a value ends at a NUL byte";
}

// Values are cut at 1,023 bytes of code page 936, never inside a Chinese character.
TEST_F(IniFileTest, ValueLimitCountsCp936Bytes) {
  const std::string ascii(1500, 'a');
  std::string chinese;
  for (int i = 0; i < 600; ++i) chinese += "汉";
  PutCp936("[s]\r\nascii=" + ascii + "\r\nchinese=" + chinese + "\r\nmixed=a" + chinese + "\r\n");
  EXPECT_EQ(ini.ReadString("s", "ascii", ""), ascii.substr(0, 1023));
  EXPECT_EQ(platform::Utf8ToCp936(ini.ReadString("s", "chinese", "")).size(), 1022u);
  EXPECT_EQ(platform::Utf8ToCp936(ini.ReadString("s", "mixed", "")).size(), 1023u);
}

// A UTF-8 or UTF-16LE byte-order mark selects that encoding; otherwise code page 936.
TEST_F(IniFileTest, EncodingsByByteOrderMark) {
  const std::string text = "[基本信息]\r\n产品英文名称=Abc\r\n产品中文名称=产品\r\n";
  for (IniEncoding encoding : {IniEncoding::Cp936, IniEncoding::Utf8, IniEncoding::Utf16Le}) {
    headless::PutFile(kPath, EncodeIniText(text, encoding));
    EXPECT_EQ(ini.ReadString("基本信息", "产品中文名称", ""), "产品") << static_cast<int>(encoding);
  }
}

// Bytes given instead of a file read as that file would, in each encoding, touch no
// file, and take writes in their copy; a path afterwards reads the file again.
TEST_F(IniFileTest, BytesGivenReadAsTheFileWould) {
  const std::string text = "[基本信息]\r\n产品英文名称= \"Abc\" \r\n[s]\r\nk=1\r\n";
  for (IniEncoding encoding : {IniEncoding::Cp936, IniEncoding::Utf8, IniEncoding::Utf16Le}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    IniFile given;
    given.SetBytes(EncodeIniText(text, encoding));
    EXPECT_EQ(given.Path(), "");
    EXPECT_EQ(given.ReadString("基本信息", "产品英文名称", ""), "Abc");
    EXPECT_EQ(given.ReadSection("s", "|"), "k=1");
    given.WriteString("s", "new", "值");
    given.DeleteKeyName("s", "k");
    EXPECT_EQ(given.ReadSection("s", "|"), "new=值");
  }
  EXPECT_FALSE(platform::PathExists(kPath));
  PutCp936("[s]\r\nk=file\r\n");
  ini.SetBytes("[s]\r\nk=bytes\r\n");
  EXPECT_EQ(ini.ReadString("s", "k", ""), "bytes");
  ini.SetPath(kPath);
  EXPECT_EQ(ini.ReadString("s", "k", ""), "file");
}

// A change on disk is seen at the next read, even one that keeps the size.
TEST_F(IniFileTest, SeesChangesOnDisk) {
  PutCp936("[s]\r\nk=one\r\n");
  EXPECT_EQ(ini.ReadString("s", "k", ""), "one");
  PutCp936("[s]\r\nk=two\r\n");
  EXPECT_EQ(ini.ReadString("s", "k", ""), "two");
  platform::DeleteFileAt(kPath);
  EXPECT_EQ(ini.ReadString("s", "k", "gone"), "gone");
  ini.SetPath("C:\\Other.ini");
  headless::PutFile("C:\\Other.ini", "[s]\r\nk=other\r\n");
  EXPECT_EQ(ini.ReadString("s", "k", ""), "other");
}

// A pin's first read looks at the file; later reads under it keep that parse until a
// write of ours, which edits the file as it is on disk. The pin's end lets changes on
// disk through again.
TEST_F(IniFileTest, PinnedReadsSeeTheFileOnceAndOwnWrites) {
  PutCp936("[s]\r\nk=one\r\n");
  EXPECT_EQ(ini.ReadString("s", "k", ""), "one");
  PutCp936("[s]\r\nk=two\r\n");
  {
    const IniFile::PinnedReads pinned(ini);
    EXPECT_EQ(ini.ReadString("s", "k", ""), "two");
    PutCp936("[s]\r\nk=three\r\n");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "two");
    ini.WriteString("s", "w", "ours");
    EXPECT_EQ(ini.ReadString("s", "w", ""), "ours");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "three");
    PutCp936("[s]\r\nk=four\r\n");
  }
  EXPECT_EQ(ini.ReadString("s", "k", ""), "four");
}

// ReadSection joins the entry lines with the separator, none at the end; a missing or
// empty section gives "".
TEST_F(IniFileTest, ReadSection) {
  PutCp936("[s]\r\na=1\r\n;comment\r\n\r\nb = 2\r\nbare\r\n[empty]\r\n");
  EXPECT_EQ(ini.ReadSection("s", "|"), "a=1|b=2|bare");
  EXPECT_EQ(ini.ReadSection("S", ", "), "a=1, b=2, bare");
  EXPECT_EQ(ini.ReadSection("empty", "|"), "");
  EXPECT_EQ(ini.ReadSection("missing", "|"), "");
}

// A section read stops where the 1,024-byte buffer does: a list of up to 1,021 bytes
// (NULs between lines counted) comes whole, a longer one is cut at that length, never
// inside a Chinese character.
TEST_F(IniFileTest, ReadSectionLimit) {
  struct Case {
    int listBytes;  // of the section's entry lines joined by NULs
    const char* lastLine;
    const char* expectedEnd;
  } cases[] = {
      {1021, "k=xxx", "|k=xxx"},
      {1022, "k=xxxx", "|k=xxx"},
      {1022, "k=x汉", "|k=x"},    // the cut would split 汉: it goes whole
      {1021, "k=x汉", "|k=x汉"},
  };
  for (const auto& c : cases) {
    const std::string last = c.lastLine;
    const size_t lastBytes = platform::Utf8ToCp936(last).size();
    const std::string filler = "f=" + std::string(c.listBytes - lastBytes - 1 - 2, 'y');
    PutCp936("[s]\r\n" + filler + "\r\n" + last + "\r\n");
    const std::string section = ini.ReadSection("s", "|");
    EXPECT_EQ(section.substr(0, filler.size()), filler) << c.listBytes << " " << last;
    EXPECT_EQ(section.substr(filler.size()), c.expectedEnd) << c.listBytes << " " << last;
  }
}

// WriteString creates the file, the section and the entry, then replaces the value.
TEST_F(IniFileTest, WriteStringCreatesAndReplaces) {
  ini.WriteString("基本信息", "产品英文名称", "Abc");
  EXPECT_EQ(FileAsUtf8(), "[基本信息]\r\n产品英文名称=Abc\r\n") << "a new file is code page 936";
  ini.WriteString("基本信息", "产品英文名称", "Xyz");
  ini.WriteString("基本信息", "产品版本编号", "2.0");
  EXPECT_EQ(ini.ReadString("基本信息", "产品英文名称", ""), "Xyz");
  EXPECT_EQ(ini.ReadString("基本信息", "产品版本编号", ""), "2.0");
}

// WriteSection of "a=1|b=2" leaves the section with exactly a and b.
TEST_F(IniFileTest, WriteSectionReplacesEntries) {
  PutCp936("[s]\r\nold=x\r\na=0\r\n[t]\r\nkeep=1\r\n");
  ini.WriteSection("s", "a=1|b=2", "|");
  EXPECT_EQ(ini.ReadSection("s", "|"), "a=1|b=2");
  EXPECT_EQ(ini.ReadString("s", "old", "gone"), "gone");
  EXPECT_EQ(ini.ReadString("t", "keep", ""), "1");
  ini.WriteSection("new", "k=v", "|");
  EXPECT_EQ(ini.ReadString("new", "k", ""), "v");
}

// DeleteKeyName and DeleteSection remove exactly what they name.
TEST_F(IniFileTest, Deletions) {
  PutCp936("[s]\r\na=1\r\nb=2\r\n[t]\r\nc=3\r\n");
  ini.DeleteKeyName("s", "A");
  EXPECT_EQ(ini.ReadSection("s", "|"), "b=2");
  ini.DeleteSection("S");
  EXPECT_EQ(ini.ReadString("s", "b", "gone"), "gone");
  EXPECT_EQ(FileAsUtf8(), "[t]\r\nc=3\r\n");
}

// Writes keep the file's encoding and every line they did not touch.
TEST_F(IniFileTest, WritesKeepEncodingAndLayout) {
  const std::string text = "; 配置\r\n[s]\r\nk = 1\r\n\r\n[t]\r\nx=y\r\n";
  for (IniEncoding encoding : {IniEncoding::Utf8, IniEncoding::Utf16Le}) {
    headless::PutFile(kPath, EncodeIniText(text, encoding));
    ini.WriteString("s", "new", "值");
    const IniText written = DecodeIniBytes(platform::ReadFileBytes(kPath).value_or(""));
    EXPECT_EQ(written.encoding, encoding);
    EXPECT_EQ(written.utf8, "; 配置\r\n[s]\r\nk = 1\r\nnew=值\r\n\r\n[t]\r\nx=y\r\n");
  }
}

// Bytes that do not decode stay as they were in every line a write does not touch, in
// each encoding; the edited line is written anew.
TEST_F(IniFileTest, WritesKeepUntouchedLinesByteForByte) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"code page 936", "[s]\r\nk=\xFF\x81\x30\r\n", "[s]\r\nk=\xFF\x81\x30\r\nt=2\r\n"},
      {"LF line ends", "[s]\nk=\x81\n", "[s]\r\nk=\x81\r\nt=2\r\n"},
      {"UTF-8", "\xEF\xBB\xBF[s]\r\nk=\xC0\xAF\r\n", "\xEF\xBB\xBF[s]\r\nk=\xC0\xAF\r\nt=2\r\n"},
      {"UTF-16 lone surrogate", std::string("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\x00\xD8\r\0\n\0", 22),
       std::string("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\x00\xD8\r\0\n\0t\0=\0\x32\0\r\0\n\0", 32)},
  };
  for (const Case& c : cases) {
    headless::PutFile(kPath, c.before);
    ini.WriteString("s", "t", "1");
    ini.WriteString("s", "t", "2");
    EXPECT_EQ(platform::ReadFileBytes(kPath).value_or(""), c.after) << c.name;
  }
  headless::PutFile(kPath, "[s]\r\nk=\xFF\x81\x30\r\n");
  ini.WriteString("t", "a", "1");
  EXPECT_EQ(platform::ReadFileBytes(kPath).value_or(""), "[s]\r\nk=\xFF\x81\x30\r\n\r\n[t]\r\na=1\r\n");
}

// A large section replaces the old one whole and leaves the other sections as they were.
TEST_F(IniFileTest, LargeSectionWriteReplacesTheSection) {
  PutCp936("[s]\r\nold=1\r\n[t]\r\nkeep=1\r\n");
  std::string entries;
  for (int i = 0; i < 16000; ++i) entries += "键" + std::to_string(i) + "=值|";
  ini.WriteSection("s", entries, "|");
  ini.WriteSection("s", entries, "|");
  EXPECT_EQ(ini.ReadString("s", "键15999", ""), "值");
  EXPECT_EQ(ini.ReadString("s", "old", "gone"), "gone");
  EXPECT_EQ(ini.ReadString("t", "keep", ""), "1");
}

// A line break in a name or value would add entries of its own; such writes are refused.
TEST_F(IniFileTest, RefusesLineBreaksInWrites) {
  PutCp936("[s]\r\nk=v\r\n");
  ini.WriteString("s", "k", "x\r\n[evil]\r\nk=1");
  ini.WriteString("s", "bad\nkey", "1");
  ini.WriteSection("s", "a=1\n[evil]|b=2", "|");
  EXPECT_EQ(FileAsUtf8(), "[s]\r\nk=v\r\n");
  ini.WriteSection("s", "a=1\nb=2", "\n");  // the line break as the separator is fine
  EXPECT_EQ(ini.ReadSection("s", "|"), "a=1|b=2");
}

// Writing into a place that cannot be written is lost without notice.
TEST_F(IniFileTest, UnwritablePlaceLosesTheWrite) {
  ini.SetPath("C:\\NoSuchFolder\\x.ini");
  ini.WriteString("s", "k", "v");
  EXPECT_FALSE(platform::PathExists("C:\\NoSuchFolder\\x.ini"));
  EXPECT_EQ(ini.ReadString("s", "k", "dflt"), "dflt");
}

}  // namespace
