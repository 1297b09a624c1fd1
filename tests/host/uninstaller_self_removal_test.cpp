#include <gtest/gtest.h>

#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/process_control.h"
#include "platform/text.h"
#include "engine/self_removal.h"

using namespace qlx;
using namespace qlx::engine;

namespace {

// The batch for one program file and one batch path, as UTF-8 lines.
std::string Expected(const std::string& program, const std::string& batch) {
  return "@echo off\r\n"
         "set attempts=0\r\n"
         ":Repeat\r\n"
         "del /f /q \"" + program + "\" >nul 2>nul\r\n"
         "if not exist \"" + program + "\" goto Done\r\n"
         "set /a attempts+=1\r\n"
         "if %attempts% geq 60 goto Done\r\n"
         "ping -n 2 127.0.0.1 >nul\r\n"
         "goto Repeat\r\n"
         ":Done\r\n"
         "del /f /q \"" + batch + "\" >nul 2>nul\r\n";
}

using SelfRemovalTest = qlx::testing::HeadlessMachineTest;

}  // namespace

// A drive's root gets one "\" before the names, blanks stay inside the quotes, every
// "%" is doubled, Chinese is written in code page 936.
TEST(SelfRemovalBatch, ExactBytes) {
  struct Case {
    std::string folder, programFile, batchText;
  };
  const Case cases[] = {
      {"C:\\", "C:\\Uninstall.exe", Expected("C:\\Uninstall.exe", "C:\\DelMe.bat")},
      {"C:\\Program Files (x86)\\青龙 系列", "C:\\Program Files (x86)\\青龙 系列\\Uninstall.exe",
       Expected("C:\\Program Files (x86)\\青龙 系列\\Uninstall.exe", "C:\\Program Files (x86)\\青龙 系列\\DelMe.bat")},
      {"D:\\50%off\\%PATH%", "D:\\50%off\\%PATH%\\Uninstall.exe",
       Expected("D:\\50%%off\\%%PATH%%\\Uninstall.exe", "D:\\50%%off\\%%PATH%%\\DelMe.bat")},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> batch = SelfRemovalBatch(c.programFile, SelfRemovalBatchPath(c.folder));
    ASSERT_TRUE(batch.has_value()) << c.folder;
    EXPECT_EQ(*batch, platform::Utf8ToCp936(c.batchText)) << c.folder;
  }
  EXPECT_EQ(platform::Utf8ToCp936("青"), "\xC7\xE0");
}

// A name the console code page cannot hold would make the batch delete another file.
TEST(SelfRemovalBatch, RefusesPathOutsideCodePage) {
  EXPECT_FALSE(SelfRemovalBatch("C:\\Ünïcødé ☃\\Uninstall.exe", "C:\\Ünïcødé ☃\\DelMe.bat").has_value());
}

// The batch lies beside the program and is started hidden by its path; without a batch
// nothing is started.
TEST_F(SelfRemovalTest, WritesAndStartsBatch) {
  ASSERT_TRUE(platform::CreateDirectoryOne("C:\\Tools"));
  EXPECT_TRUE(StartSelfRemoval("C:\\Tools", "QLX4.0Uninstall"));
  EXPECT_EQ(platform::ReadFileBytes("C:\\Tools\\DelMe.bat"),
            Expected("C:\\Tools\\QLX4.0Uninstall.exe", "C:\\Tools\\DelMe.bat"));
  ASSERT_EQ(platform::headless::StartedPrograms().size(), 1u);
  EXPECT_EQ(platform::headless::StartedPrograms()[0].program, "C:\\Tools\\DelMe.bat");
  EXPECT_TRUE(platform::headless::StartedPrograms()[0].hidden);

  ASSERT_TRUE(platform::CreateDirectoryOne("C:\\☃"));
  EXPECT_FALSE(StartSelfRemoval("C:\\☃", "Uninstall"));
  EXPECT_FALSE(platform::PathExists("C:\\☃\\DelMe.bat"));
  EXPECT_EQ(platform::headless::StartedPrograms().size(), 1u);
}
