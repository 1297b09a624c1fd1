#pragma once
// Test hooks of the in-memory file system: a known machine to start from, drives with
// the free space a test needs, faults on single files or folders, and the program's own
// path. Disk full is a drive with too little free space (SetFreeBytes).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qlx::platform::headless {

// Drive C: with 50 GB free and the folders every Windows has (C:\Windows\System32,
// C:\Windows\SysWOW64, C:\Windows\Temp, C:\Program Files, C:\Program Files (x86),
// C:\ProgramData, C:\Users\Public); no faults; the program at C:\Setup\QlxInstaller.exe.
void ResetFileSystem();

// The file system as it is now, kept aside. Restoring it brings back every drive,
// folder, file, link, fault and the program's path as they were saved, time stamps
// included, at the cost of one copy: for a caller that starts many runs from one
// prepared machine.
struct FileSystemSnapshot;
std::shared_ptr<const FileSystemSnapshot> SaveFileSystem();
void RestoreFileSystem(const FileSystemSnapshot& snapshot);

// Adds an empty drive (or empties an existing one). letter: 'A'..'Z', either case.
void AddDrive(char letter, uint64_t freeBytes);
void SetFreeBytes(char letter, uint64_t freeBytes);

enum class FileFault {
  AccessDenied,  // nothing at or below the path can be read, written, listed or deleted
  InUse,         // a running program or loaded library: readable, but not replaced or deleted
};
// The path need not exist yet.
void InjectFileFault(const std::string& path, FileFault fault);
// The program that held the files has ended, the access was granted: no fault is left.
void ClearFileFaults();

void SetProgramFilePath(const std::string& path);

// Fixture helpers that ignore faults: every missing folder level is created.
void MakeDirectories(const std::string& path);
void PutFile(const std::string& path, const std::string& bytes);

// Links as a user makes them (mklink /J or /D for a folder, mklink for a file): the
// entry at path points to target, which need not exist. As on Windows, paths through
// the link reach the target, and removing the link (RemoveEmptyDirectory for a folder
// link, DeleteFileAt for a file link) leaves the target as it was. Missing folder
// levels above path are made.
// false, and nothing changed, when an entry held open (platform/held_entry.h) has that
// name: a user cannot replace it, nor rename it away (platform::RenameEntry).
enum class LinkKind { Directory, File };
bool MakeLink(const std::string& path, const std::string& target, LinkKind kind);

// What another user does between two steps of a removal: action runs once, right
// after the count-th file, folder or link deleted from now on (by path or through a
// held entry), inside the call that deleted it.
void AfterDeletions(int count, std::function<void()> action);

// Every folder and file with its size, one line each, sorted; a link as "path -> target".
std::string DumpFileSystem();

}  // namespace qlx::platform::headless
