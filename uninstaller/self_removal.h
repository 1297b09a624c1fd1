#pragma once
// The program's removal of itself: a batch file beside it deletes the program file once
// the process has let go of it, then deletes itself.
#include <optional>
#include <string>

#include "uninstaller/uninstall_context.h"

namespace qlx::uninstaller {

inline constexpr const char* kSelfRemovalBatchName = "DelMe.bat";

// ownFolder + "\" + kSelfRemovalBatchName, with a single "\" also for a drive's root.
std::string SelfRemovalBatchPath(const std::string& ownFolder);

// The batch file's bytes in the console code page, CR LF after every line: it deletes
// programFile, retrying about once a second for about a minute while the file is still
// there, then deletes itself by its own path. nullopt when a path cannot be written in
// that code page, since the batch would then name another file.
std::optional<std::string> SelfRemovalBatch(const std::string& programFile, const std::string& batchFile);

// Writes the batch file and starts it hidden, not waiting. False, with the program left
// in place, when the batch cannot be written or started.
bool StartSelfRemoval(const std::string& ownFolder, const std::string& programStem);

// The end of a full removal: the uninstall entry, the configuration file beside the
// program, then the program itself.
void RemoveRecordsAndProgram(const UninstallContext& context);

}  // namespace qlx::uninstaller
