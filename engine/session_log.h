#pragma once
// A program run's one log, owned by its session and opened at its first line, so that
// start-up's steps, a run without pages' messages and the installation or removal land
// in the same file.
#include <optional>
#include <string>

#include "engine/run_log.h"

namespace qlx::engine {

class SessionLog {
 public:
  // The path the administrator chose (the /LOG switch); before the first line.
  void ChoosePath(const std::string& path);
  // The log, opened at its first use: at the chosen path, else (or when nothing can be
  // made there) in the temporary folder named after productAndVersion, or after the
  // program's own file while that is "" (the configuration has not been read).
  RunLog& Open(const std::string& productAndVersion);

 private:
  std::optional<std::string> chosenPath_;
  std::optional<RunLog> log_;
};

}  // namespace qlx::engine
