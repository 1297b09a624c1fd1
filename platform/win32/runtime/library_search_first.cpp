// The library search is restricted before anything of the program runs: a TLS callback
// is called by the loader ahead of the C run time's start-up and every constructor, so
// no library the program, its run time or a system library loads by name later comes
// from the program's own folder (on a Windows 7 without its loader update: from the
// current folder). What the loader loads before this runs, the import table and what
// its libraries load as they start, holds only KnownDLLs, which that folder cannot
// supply; tests/release/check_programs.sh keeps it so.
#include <windows.h>

#include "platform/win32/library_search.h"

namespace {

void NTAPI RestrictLibrarySearchAtStart(void* /*module*/, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) qlx::platform::RestrictLibrarySearchToSystemFolder();
}

}  // namespace

// The linker sorts the .CRT$XL* sections between the run time's first and last TLS
// callback entries; "used" keeps the entry that nothing else refers to.
extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK qlx_restrict_library_search =
    RestrictLibrarySearchAtStart;
