#pragma once
#include <string>
#include <vector>

namespace qlx::engine {
// The calls the double received, one line each ("AddSupportPath C:\x").
std::vector<std::string>& ProfileCalls();
}  // namespace qlx::engine
