#pragma once
// Facts about the machine the programs run on. Failures show only in the result.
#include <cstdint>
#include <string>

namespace qlx {

// Shell folders the programs ask for.
constexpr int32_t kCsidlCommonPrograms = 23;  // the Start menu's Programs folder shared by all users
// The Program Files folder the 32-bit release program is given. A 64-bit build asks for
// the x86 folder by name, as its registry reads default to the 32-bit view too, so that
// it sees the machine as the release program does.
constexpr int32_t kCsidlProgramFiles = sizeof(void*) == 8 ? 42 : 38;  // CSIDL_PROGRAM_FILESX86 : CSIDL_PROGRAM_FILES

// The program acts with administrator rights: an elevated token, not merely a user of
// the Administrators group.
bool IsAdministrator();
// True when the SysWOW64 folder beside the system folder exists.
bool Is64BitWindows();
// The system folder without surrounding blanks or a trailing backslash.
std::string SystemFolder();
// The system folder in the form $(SysDirPth) has: on 64-bit Windows every "System32",
// in any letter case, becomes "SysWOW64", where a 32-bit program's system files live.
std::string Wow64SystemFolder(const std::string& systemFolder, bool windows64);
// "" when Windows does not know the folder.
std::string SpecialFolder(int32_t csidl);
// The display name of the Windows version the program is told it runs on;
// "Unknown" when it cannot be asked, "" for a version not in the table.
std::string OsName();
// The part of a path after its last backslash; the whole text when it has none.
std::string FileNameOf(const std::string& path);

}  // namespace qlx
