// IniFile on the in-memory file system (host) and on the real one (Wine): the same
// bytes on disk and the same reads, including a change made a moment after a read.
#include <gtest/gtest.h>

#include "foundation/ini_file.h"
#include "platform/file_system.h"
#include "platform/text.h"

using namespace qlx;

namespace {

constexpr char kFolder[] = "C:\\Windows\\Temp\\QlxIniConformance";
constexpr char kPath[] = "C:\\Windows\\Temp\\QlxIniConformance\\Setup.ini";

class IniConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    Clean();
    ASSERT_TRUE(platform::CreateDirectoryOne(kFolder));
    ini.SetPath(kPath);
  }
  void TearDown() override { Clean(); }
  static void Clean() {
    platform::DeleteFileAt(kPath);
    platform::RemoveEmptyDirectory(kFolder);
  }

  IniFile ini;
};

// Writes produce the same code-page-936 bytes everywhere, and a fresh reader reads them.
TEST_F(IniConformance, WrittenBytesAndReadBack) {
  ini.WriteString("基本信息", "产品英文名称", "Abc");
  ini.WriteString("基本信息", "产品中文名称", "产品");
  ini.WriteSection("结束进程", "进程-0=acad.exe|进程-1=a b.exe", "|");
  ini.DeleteKeyName("基本信息", "产品英文名称");
  EXPECT_EQ(platform::ReadFileBytes(kPath),
            platform::Utf8ToCp936("[基本信息]\r\n产品中文名称=产品\r\n\r\n[结束进程]\r\n进程-0=acad.exe\r\n进程-1=a b.exe\r\n"));
  IniFile fresh;
  fresh.SetPath(kPath);
  EXPECT_EQ(fresh.ReadString("基本信息", "产品中文名称", ""), "产品");
  EXPECT_EQ(fresh.ReadSection("结束进程", "|"), "进程-0=acad.exe|进程-1=a b.exe");
}

// Every read sees the file as it is now: a same-size rewrite right after a read, a
// removal, and a file that appears later.
TEST_F(IniConformance, ReadsFollowTheDisk) {
  EXPECT_EQ(ini.ReadString("s", "k", "none"), "none");
  ASSERT_TRUE(platform::WriteFileBytes(kPath, "[s]\r\nk=1\r\n"));
  EXPECT_EQ(ini.ReadString("s", "k", ""), "1");
  ASSERT_TRUE(platform::WriteFileBytes(kPath, "[s]\r\nk=2\r\n"));
  EXPECT_EQ(ini.ReadString("s", "k", ""), "2");
  ini.WriteString("s", "k", "3");
  EXPECT_EQ(ini.ReadString("s", "k", ""), "3");
  ASSERT_TRUE(platform::DeleteFileAt(kPath));
  EXPECT_EQ(ini.ReadString("s", "k", "none"), "none");
}

// A write to a folder that does not exist is lost without a trace.
TEST_F(IniConformance, WriteIntoMissingFolderIsLost) {
  ini.SetPath(std::string(kFolder) + "\\missing\\x.ini");
  ini.WriteString("s", "k", "v");
  EXPECT_FALSE(platform::PathExists(std::string(kFolder) + "\\missing"));
}

}  // namespace
