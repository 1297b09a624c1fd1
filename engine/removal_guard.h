#pragma once
// The last check before a place is removed for good: configuration values and paths
// derived from them must never take the system, the program folders or a user's
// folders with them.
#include <optional>
#include <string>
#include <vector>

namespace qlx::engine {

// Why path must not be removed, or nothing when it may be. Refused: an empty path, a
// path that is not full ("X:\..." or "\\server\share\..."), one holding "." or ".."
// levels or an unexpanded macro "$(", a drive or share root, a protected folder and
// any folder above one. Letter case and trailing backslashes do not matter.
std::optional<std::string> RemovalRefusal(const std::string& path, const std::vector<std::string>& protectedFolders);

// The folders of this machine that RemovalRefusal keeps: Windows and its system
// folders, the program folders, the shared Start menu, the user's own folders and the
// folder that holds the user profiles.
std::vector<std::string> ProtectedFolders();

}  // namespace qlx::engine
