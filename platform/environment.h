#pragma once
// The process's environment variables, as Windows gives them to this program.
#include <optional>
#include <string>

namespace qlx::platform {

// nullopt when the variable is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);
// Every "%NAME%" of a set variable replaced by its value, others left as written.
std::string ExpandEnvironmentText(const std::string& text);

}  // namespace qlx::platform
