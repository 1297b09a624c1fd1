/*
 * Keeps the environment in one map for the whole process, filled with the usual values on first
 * use. EnvironmentValue reads it, ExpandEnvironmentText goes through EnvironmentValue, and the
 * headless functions change what both see from then on.
 */
#include <algorithm>
#include <map>

#include "platform/environment.h"
#include "platform/headless/environment_control.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

using Variables = std::map<std::string, std::string, LessIgnoreCase>;

Variables UsualVariables() {
  return {{"SystemDrive", "C:"},
          {"SystemRoot", "C:\\Windows"},
          {"ProgramW6432", "C:\\Program Files"},
          {"CommonProgramW6432", "C:\\Program Files\\Common Files"}};
}

Variables& TheVariables() {
  static Variables variables = UsualVariables();
  return variables;
}

}  // namespace

std::optional<std::string> EnvironmentValue(const std::string& name) {
  const auto found = TheVariables().find(name);
  if (found == TheVariables().end()) return std::nullopt;
  return found->second;
}

std::string ExpandEnvironmentText(const std::string& text) {
  std::string expanded;
  size_t from = 0;
  // In "%X%SystemRoot%" with X unknown, the first turn copies "%X" and resumes at the second "%",
  // which then opens %SystemRoot%; the result is "%XC:\Windows".
  while (from < text.size()) {
    const size_t open = text.find('%', from);
    const size_t close = open == std::string::npos ? std::string::npos : text.find('%', open + 1);
    // A "%" without a partner ends the search, and the rest is appended as written.
    if (close == std::string::npos) break;
    const auto value = EnvironmentValue(text.substr(open + 1, close - open - 1));
    expanded += text.substr(from, open - from) + (value ? *value : text.substr(open, close - open));
    from = value ? close + 1 : close;  // an unknown name's closing "%" may open the next
  }
  return expanded + text.substr(std::min(from, text.size()));
}

namespace headless {

// Replaces the whole map, so variables a test added disappear as well.
void ResetEnvironment() { TheVariables() = UsualVariables(); }
void SetEnvironmentValue(const std::string& name, const std::string& value) { TheVariables()[name] = value; }
void ForgetEnvironmentValue(const std::string& name) { TheVariables().erase(name); }

}  // namespace headless

}  // namespace qlx::platform
