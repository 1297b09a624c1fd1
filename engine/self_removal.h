#pragma once
// The program's removal of itself: a batch file beside it deletes the program file once
// the process has let go of it, then deletes itself.
#include <optional>
#include <string>

namespace qlx::engine {

inline constexpr const char* kSelfRemovalBatchName = "DelMe.bat";

// ownFolder + "\" + kSelfRemovalBatchName, with a single "\" also for a drive's root.
std::string SelfRemovalBatchPath(const std::string& ownFolder);

// The batch file's text, CR LF after every line, to be run in the program's folder as
// its current folder: it deletes programFileName, retrying about once a second for
// about a minute while the file is still there, then deletes itself. It names no
// folder and is plain ASCII, so cmd reads it alike in every console code page and
// nothing in the folder's name is parsed. nullopt when the file name is not plain
// ASCII, which no code page could be relied on to carry.
std::optional<std::string> SelfRemovalBatch(const std::string& programFileName);

// Writes the batch file into ownFolder and starts it hidden there, not waiting. False,
// with the program left in place, when the batch cannot be written or started.
bool StartSelfRemoval(const std::string& ownFolder, const std::string& programStem);

}  // namespace qlx::engine
