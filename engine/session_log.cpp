#include "engine/session_log.h"

#include "foundation/system_facts.h"
#include "platform/file_system.h"

namespace qlx::engine {

namespace {

std::string ProgramFileStem() {
  const std::string name = FileNameOf(platform::ProgramFilePath());
  // Without a dot rfind gives npos, and the whole name stays.
  return name.substr(0, name.rfind('.'));
}

}  // namespace

void SessionLog::ChoosePath(const std::string& path) { chosenPath_ = path; }

RunLog& SessionLog::Open(const std::string& productAndVersion) {
  if (log_) return *log_;
  const std::string name = productAndVersion.empty() ? ProgramFileStem() : productAndVersion;
  if (chosenPath_) {
    log_.emplace(RunLog::AtPath{*chosenPath_, name});
  } else {
    log_.emplace(name);
  }
  return *log_;
}

}  // namespace qlx::engine
