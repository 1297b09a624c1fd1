#include <gtest/gtest.h>

#include "plans/disk_space.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "headless_machine_fixture.h"

using namespace qlx::installer;
namespace headless = qlx::platform::headless;

namespace {

using DiskSpaceTest = qlx::testing::HeadlessMachineTest;

}  // namespace

// Free space comes from the drive of the text's first character; no drive gives 0.
TEST_F(DiskSpaceTest, FreeSpaceOfFirstCharactersDrive) {
  headless::AddDrive('D', 3 * 1024 * 1024 + 512 * 1024);
  EXPECT_DOUBLE_EQ(FreeSpaceMB("D\\anything"), 3.5);
  EXPECT_DOUBLE_EQ(FreeSpaceMB("d:\\x"), 3.5);
  EXPECT_DOUBLE_EQ(FreeSpaceMB("Q:\\x"), 0);
  EXPECT_DOUBLE_EQ(FreeSpaceMB("\\\\server"), 0);
  EXPECT_DOUBLE_EQ(FreeSpaceMB(""), 0);
}

// A folder counts every file below it, a file its own size; missing or unreadable
// parts give 0 for the whole path.
TEST_F(DiskSpaceTest, PathSizes) {
  headless::PutFile("C:\\P\\a.txt", std::string(100, 'a'));
  headless::PutFile("C:\\P\\sub\\deeper\\b.txt", std::string(20, 'b'));
  headless::MakeDirectories("C:\\P\\empty");
  EXPECT_EQ(PathSizeBytes("C:\\P"), 120);
  EXPECT_EQ(PathSizeBytes("C:\\P\\a.txt"), 100);
  EXPECT_EQ(PathSizeBytes("C:\\P\\empty"), 0);
  EXPECT_EQ(PathSizeBytes("C:\\missing"), 0);
  EXPECT_EQ(PathSizeBytes(""), 0);
  headless::InjectFileFault("C:\\P\\sub\\deeper", headless::FileFault::AccessDenied);
  EXPECT_EQ(PathSizeBytes("C:\\P"), 0);
}

// What a link points to is not part of the payload: neither a folder link (even one to
// the payload's own folder) nor a file link is counted.
TEST_F(DiskSpaceTest, LinksAreNotCounted) {
  headless::PutFile("C:\\P\\a.txt", std::string(100, 'a'));
  headless::PutFile("C:\\Big\\b.bin", std::string(5000, 'b'));
  headless::MakeLink("C:\\P\\big", "C:\\Big", headless::LinkKind::Directory);
  headless::MakeLink("C:\\P\\loop", "C:\\P", headless::LinkKind::Directory);
  headless::MakeLink("C:\\P\\b.bin", "C:\\Big\\b.bin", headless::LinkKind::File);
  EXPECT_EQ(PathSizeBytes("C:\\P"), 100);
}
