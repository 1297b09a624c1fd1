// What the in-memory file system adds to the shared conformance cases: drives with set
// free space, injected faults and the fixture hooks.
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/held_entry.h"
#include "platform/system_error.h"
#include "headless_machine_fixture.h"

using namespace qlx::platform;
namespace headless = qlx::platform::headless;

namespace {

using HeadlessFileSystemTest = qlx::testing::HeadlessMachineTest;

// A reset machine has drive C: with Windows' folders and the program's own path.
TEST_F(HeadlessFileSystemTest, FreshMachine) {
  for (const char* folder : {"C:\\Windows\\System32", "C:\\Windows\\SysWOW64", "C:\\Windows\\Temp", "C:\\Program Files",
                             "C:\\Program Files (x86)", "C:\\ProgramData", "C:\\Users\\Public"}) {
    EXPECT_TRUE(IsDirectory(folder)) << folder;
  }
  EXPECT_EQ(ProgramFilePath(), "C:\\Setup\\QlxInstaller.exe");
  headless::SetProgramFilePath("C:\\Windows\\System32\\QlxUninstall.exe");
  EXPECT_EQ(ProgramFilePath(), "C:\\Windows\\System32\\QlxUninstall.exe");
  EXPECT_FALSE(PathExists("D:\\"));
}

// Writes and copies are charged to their drive's free space and refused when it runs
// out (disk full), leaving the old file; deletes give the space back.
TEST_F(HeadlessFileSystemTest, FreeSpaceAndDiskFull) {
  headless::AddDrive('d', 100);
  EXPECT_EQ(FreeBytes("D:\\Not\\Made\\Yet"), 100u);
  ASSERT_TRUE(WriteFileBytes("D:\\a", std::string(60, 'a')));
  EXPECT_EQ(FreeBytes("D:\\"), 40u);
  EXPECT_FALSE(CopyFileOver("D:\\a", "D:\\b")) << "60 more bytes do not fit in 40";
  EXPECT_FALSE(PathExists("D:\\b"));
  EXPECT_FALSE(WriteFileBytes("D:\\a", std::string(101, 'x')));
  EXPECT_EQ(ReadFileBytes("D:\\a"), std::string(60, 'a'));
  ASSERT_TRUE(AppendFileBytes("D:\\a", std::string(30, 'b'))) << "an append is charged only its own bytes";
  EXPECT_EQ(FreeBytes("D:\\"), 10u);
  EXPECT_FALSE(AppendFileBytes("D:\\a", std::string(11, 'c')));
  EXPECT_EQ(ReadFileBytes("D:\\a"), std::string(60, 'a') + std::string(30, 'b'));
  EXPECT_TRUE(WriteFileBytes("D:\\a", std::string(100, 'y'))) << "the old file's bytes are reused";
  EXPECT_EQ(FreeBytes("D:\\"), 0u);
  ASSERT_TRUE(DeleteFileAt("D:\\a"));
  EXPECT_EQ(FreeBytes("D:\\"), 100u);
  headless::SetFreeBytes('C', 0);
  EXPECT_FALSE(WriteFileBytes("C:\\Windows\\Temp\\x", "x"));
  EXPECT_TRUE(WriteFileBytes("C:\\Windows\\Temp\\empty", "")) << "an empty file needs no space";
}

// Access denied on a folder shuts everything below it, existing or not; the folder and
// its files still show as present.
TEST_F(HeadlessFileSystemTest, AccessDenied) {
  headless::PutFile("C:\\Locked\\f.txt", "secret");
  headless::InjectFileFault("c:\\locked", headless::FileFault::AccessDenied);
  EXPECT_TRUE(PathExists("C:\\Locked\\f.txt"));
  EXPECT_FALSE(ReadFileBytes("C:\\Locked\\f.txt"));
  EXPECT_FALSE(WriteFileBytes("C:\\Locked\\f.txt", "x"));
  EXPECT_FALSE(WriteFileBytes("C:\\Locked\\new.txt", "x"));
  EXPECT_FALSE(CreateDirectoryOne("C:\\Locked\\Sub"));
  EXPECT_FALSE(ListDirectory("C:\\Locked"));
  EXPECT_FALSE(DeleteFileAt("C:\\Locked\\f.txt"));
  EXPECT_FALSE(CopyFileOver("C:\\Locked\\f.txt", "C:\\copy.txt"));
  EXPECT_FALSE(RemoveEmptyDirectory("C:\\Locked"));
}

// A file in use (a running program, a loaded library) is read but not replaced or deleted.
TEST_F(HeadlessFileSystemTest, FileInUse) {
  headless::PutFile("C:\\Windows\\System32\\xpbutton.ocx", "old");
  headless::PutFile("C:\\Setup\\xpbutton.ocx", "new");
  headless::InjectFileFault("C:\\Windows\\System32\\XPBUTTON.OCX", headless::FileFault::InUse);
  EXPECT_EQ(ReadFileBytes("C:\\Windows\\System32\\xpbutton.ocx"), "old");
  EXPECT_FALSE(CopyFileOver("C:\\Setup\\xpbutton.ocx", "C:\\Windows\\System32\\xpbutton.ocx"));
  EXPECT_FALSE(WriteFileBytes("C:\\Windows\\System32\\xpbutton.ocx", "x"));
  EXPECT_FALSE(DeleteFileAt("C:\\Windows\\System32\\xpbutton.ocx"));
  EXPECT_EQ(ReadFileBytes("C:\\Windows\\System32\\xpbutton.ocx"), "old");
  EXPECT_TRUE(CopyFileOver("C:\\Windows\\System32\\xpbutton.ocx", "C:\\Setup\\copy.ocx"));
}

// Every write gives the file a new stamp, even one written again with the same bytes
// after a reset.
TEST_F(HeadlessFileSystemTest, StampsNeverRepeat) {
  headless::PutFile("C:\\f", "same");
  const auto first = StatFile("C:\\f");
  headless::ResetFileSystem();
  headless::PutFile("C:\\f", "same");
  EXPECT_NE(StatFile("C:\\f"), first);
}

// A restore brings back the saved machine whatever came after the save, as often as it
// is restored: the snapshot shares no folder or file with the machine.
TEST_F(HeadlessFileSystemTest, SnapshotRestoresTheSavedMachine) {
  headless::PutFile("C:\\Setup\\QlxInstaller.ini", "saved");
  headless::SetFreeBytes('C', 1000);
  const std::string saved = headless::DumpFileSystem();
  const auto snapshot = headless::SaveFileSystem();
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(WriteFileBytes("C:\\Setup\\QlxInstaller.ini", "changed"));
    ASSERT_TRUE(DeleteFileAt("C:\\Setup\\QlxInstaller.ini"));
    headless::PutFile("C:\\Windows\\Temp\\run.log", "new");
    headless::AddDrive('D', 10);
    headless::InjectFileFault("C:\\Setup", headless::FileFault::AccessDenied);
    headless::SetProgramFilePath("D:\\Other.exe");
    headless::RestoreFileSystem(*snapshot);
    EXPECT_EQ(headless::DumpFileSystem(), saved) << "run " << run;
    EXPECT_EQ(ReadFileBytes("C:\\Setup\\QlxInstaller.ini"), "saved") << "no fault stays";
    EXPECT_EQ(FreeBytes("C:\\"), 1000u);
    EXPECT_EQ(ProgramFilePath(), "C:\\Setup\\QlxInstaller.exe");
  }
}

// Relative paths and paths without a drive are not understood.
TEST_F(HeadlessFileSystemTest, OnlyFullPaths) {
  EXPECT_FALSE(PathExists("Windows"));
  EXPECT_FALSE(WriteFileBytes("relative.txt", "x"));
  EXPECT_FALSE(PathExists("C:Windows"));
  EXPECT_TRUE(PathExists("C:"));
}

// The dump lists folders and files with their sizes.
TEST_F(HeadlessFileSystemTest, Dump) {
  headless::PutFile("C:\\Setup\\QlxInstaller.ini", "12345");
  const std::string dump = headless::DumpFileSystem();
  EXPECT_NE(dump.find("C:\\Setup\\\nC:\\Setup\\QlxInstaller.ini (5 bytes)\n"), std::string::npos) << dump;
}

// Links behave as Windows junctions and symbolic links do: listed as links, paths through
// them reach the target, and removing the link (whatever the target holds) leaves the
// target whole. A link to a missing place or a loop of links leads nowhere.
TEST_F(HeadlessFileSystemTest, Links) {
  headless::AddDrive('D', 1u << 30);
  headless::PutFile("D:\\Projects\\plan.dwg", "dwg");
  headless::MakeLink("C:\\QLX\\图纸", "D:\\Projects", headless::LinkKind::Directory);
  headless::MakeLink("C:\\QLX\\plan.lnk.dwg", "D:\\Projects\\plan.dwg", headless::LinkKind::File);
  headless::MakeLink("C:\\QLX\\up", "C:\\QLX", headless::LinkKind::Directory);
  headless::MakeLink("C:\\QLX\\gone", "D:\\Nowhere", headless::LinkKind::Directory);
  headless::MakeLink("C:\\Loop\\a", "C:\\Loop\\b", headless::LinkKind::Directory);
  headless::MakeLink("C:\\Loop\\b", "C:\\Loop\\a", headless::LinkKind::Directory);

  const auto entries = ListDirectory("C:\\QLX");
  ASSERT_TRUE(entries);
  std::string listed;
  for (const DirEntry& e : *entries) listed += e.name + (e.isDirectory ? "\\" : "") + (e.isLink ? " link" : "") + "; ";
  EXPECT_EQ(listed, "gone\\ link; plan.lnk.dwg link; up\\ link; 图纸\\ link; ");
  EXPECT_TRUE(IsLink("C:\\QLX\\图纸"));
  EXPECT_FALSE(IsLink("D:\\Projects"));
  EXPECT_FALSE(IsLink("C:\\QLX\\图纸\\plan.dwg")) << "a file reached through a link is no link";

  EXPECT_EQ(ReadFileBytes("C:\\QLX\\图纸\\plan.dwg"), "dwg");
  EXPECT_EQ(ReadFileBytes("C:\\QLX\\plan.lnk.dwg"), "dwg");
  EXPECT_TRUE(IsDirectory("C:\\QLX\\up\\up\\up\\图纸"));
  EXPECT_TRUE(WriteFileBytes("C:\\QLX\\图纸\\new.txt", "n"));
  EXPECT_EQ(ReadFileBytes("D:\\Projects\\new.txt"), "n");
  EXPECT_TRUE(AppendFileBytes("C:\\QLX\\plan.lnk.dwg", "+"));
  EXPECT_EQ(ReadFileBytes("D:\\Projects\\plan.dwg"), "dwg+") << "an append goes through the link";
  EXPECT_TRUE(PathExists("C:\\QLX\\gone")) << "the link itself exists";
  EXPECT_FALSE(ListDirectory("C:\\QLX\\gone"));
  EXPECT_FALSE(ListDirectory("C:\\Loop\\a"));

  EXPECT_FALSE(DeleteFileAt("C:\\QLX\\图纸"));
  EXPECT_EQ(LastErrorCode(), 5u);
  EXPECT_TRUE(RemoveEmptyDirectory("C:\\QLX\\图纸"));
  EXPECT_TRUE(DeleteFileAt("C:\\QLX\\plan.lnk.dwg"));
  EXPECT_FALSE(PathExists("C:\\QLX\\图纸"));
  EXPECT_EQ(ReadFileBytes("D:\\Projects\\plan.dwg"), "dwg+");
  EXPECT_EQ(ReadFileBytes("D:\\Projects\\new.txt"), "n");
  const std::string dump = headless::DumpFileSystem();
  EXPECT_NE(dump.find("C:\\QLX\\up\\ -> C:\\QLX\n"), std::string::npos) << dump;
}

// As on Windows, a folder holding a held entry is neither renamed nor replaced by a
// link until the entry is closed.
TEST_F(HeadlessFileSystemTest, HeldEntriesPinTheirFolders) {
  headless::PutFile("C:\\QLX\\sub\\f.txt", "f");
  HeldEntry file = OpenAsItself("C:\\QLX\\sub\\f.txt", OpenFor::Removal);
  ASSERT_TRUE(file);
  EXPECT_FALSE(RenameEntry("C:\\QLX", "C:\\Moved"));
  EXPECT_FALSE(headless::MakeLink("C:\\QLX\\sub", "C:\\Windows", headless::LinkKind::Directory));
  file.Close();
  EXPECT_TRUE(RenameEntry("C:\\QLX", "C:\\Moved"));
}

}  // namespace
