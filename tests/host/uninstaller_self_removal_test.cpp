#include <gtest/gtest.h>

#include "engine/self_removal.h"
#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/system_info_control.h"

using namespace qlx;
using namespace qlx::engine;

namespace {

// The batch for one program file name: plain names, resolved in cmd's current folder.
std::string Expected(const std::string& quotedProgram) {
  return "@echo off\r\n"
         "set attempts=0\r\n"
         ":Repeat\r\n"
         "del /f /q " + quotedProgram + " >nul 2>nul\r\n"
         "if not exist " + quotedProgram + " goto Done\r\n"
         "set /a attempts+=1\r\n"
         "if %attempts% geq 60 goto Done\r\n"
         "\"%SystemRoot%\\System32\\ping.exe\" -n 2 127.0.0.1 >nul\r\n"
         "goto Repeat\r\n"
         ":Done\r\n"
         "del /f /q \"DelMe.bat\" >nul 2>nul\r\n";
}

using SelfRemovalTest = qlx::testing::HeadlessMachineTest;

}  // namespace

// The batch names the program by its file name alone, so no folder's "&", "^", "%" or
// Chinese reaches cmd's parser or its code page; a "%" of the name itself is doubled; a
// name outside plain ASCII gets no batch, as no code page could be relied on for it.
TEST(SelfRemovalBatch, PlainAsciiNamingNoFolder) {
  EXPECT_EQ(SelfRemovalBatch("QLX4.0Uninstall.exe"), Expected("\"QLX4.0Uninstall.exe\""));
  EXPECT_EQ(SelfRemovalBatch("R&D 50%Uninstall.exe"), Expected("\"R&D 50%%Uninstall.exe\""));
  for (const char* name : {"青龙Uninstall.exe", "Ünïcødé.exe", "a\"b.exe", ""}) {
    EXPECT_FALSE(SelfRemovalBatch(name).has_value()) << name;
  }
  const std::string batch = *SelfRemovalBatch("QLX4.0Uninstall.exe");
  for (char c : batch) EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
}

// The batch lies beside the program and runs there: the system folder's cmd.exe without
// AutoRun, given the folder as its current folder and only ".\DelMe.bat" as text, in
// whatever folder the program is (a drive's root gets one "\").
TEST_F(SelfRemovalTest, RunsBatchInTheProgramFolderThroughSystemCmd) {
  platform::headless::SetSystemDirectory("C:\\Windows\\system32");
  struct Case {
    std::string folder, batchPath, currentFolder;
  };
  const Case cases[] = {
      {"C:\\QLX&测试", "C:\\QLX&测试\\DelMe.bat", "C:\\QLX&测试\\"},
      {"C:\\", "C:\\DelMe.bat", "C:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    platform::headless::ResetProcesses();
    ASSERT_TRUE(platform::CreateDirectoryOne(c.folder) || platform::IsDirectory(c.folder));
    EXPECT_TRUE(StartSelfRemoval(c.folder, "QLX4.0Uninstall"));
    EXPECT_EQ(platform::ReadFileBytes(c.batchPath), Expected("\"QLX4.0Uninstall.exe\""));
    ASSERT_EQ(platform::headless::StartedPrograms().size(), 1u);
    const platform::headless::StartedProgram& started = platform::headless::StartedPrograms()[0];
    EXPECT_EQ(started.program, "C:\\Windows\\system32\\cmd.exe");
    EXPECT_EQ(started.arguments, std::vector<std::string>{"cmd.exe /d /e:on /v:off /c \"\".\\DelMe.bat\"\""});
    EXPECT_EQ(started.currentFolder, c.currentFolder);
    EXPECT_TRUE(started.hidden);
  }

  platform::headless::ResetProcesses();
  ASSERT_TRUE(platform::CreateDirectoryOne("C:\\Tools"));
  EXPECT_FALSE(StartSelfRemoval("C:\\Tools", "青龙Uninstall"));
  EXPECT_FALSE(platform::PathExists("C:\\Tools\\DelMe.bat"));
  EXPECT_TRUE(platform::headless::StartedPrograms().empty());
}

// The batch is made anew: an earlier one is replaced, while a link put at its name by
// someone who can write in the folder is never written through and nothing is started.
TEST_F(SelfRemovalTest, BatchIsNeverWrittenThroughALink) {
  platform::headless::SetSystemDirectory("C:\\Windows\\system32");
  platform::headless::PutFile("C:\\QLX\\DelMe.bat", "old");
  EXPECT_TRUE(StartSelfRemoval("C:\\QLX", "QLX4.0Uninstall"));
  EXPECT_EQ(platform::ReadFileBytes("C:\\QLX\\DelMe.bat"), Expected("\"QLX4.0Uninstall.exe\""));

  platform::headless::ResetProcesses();
  platform::headless::PutFile("C:\\Windows\\win.ini", "[fonts]");
  ASSERT_TRUE(platform::headless::MakeLink("C:\\Tools\\DelMe.bat", "C:\\Windows\\win.ini",
                                           platform::headless::LinkKind::File));
  EXPECT_FALSE(StartSelfRemoval("C:\\Tools", "QLX4.0Uninstall"));
  EXPECT_EQ(platform::ReadFileBytes("C:\\Windows\\win.ini"), "[fonts]");
  EXPECT_TRUE(platform::headless::StartedPrograms().empty());
}
