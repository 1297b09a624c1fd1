#pragma once
// Whether the server of a UNC path is this very computer: "\\localhost\Users" or
// "\\127.0.0.1\Users" is "C:\Users" reached through its share, past a check on the
// local path.
#include <string_view>

namespace qlx::engine {

// "localhost", a loopback or unspecified address in any spelling, this computer's
// NetBIOS or DNS names and its own addresses; a trailing dot and letter case aside.
bool IsThisComputer(std::string_view server);

}  // namespace qlx::engine
