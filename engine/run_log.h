#pragma once
// The run's log: one line per step with the local time, the step in plain words and
// what came of it, in a UTF-8 file in the user's temporary folder. Each line reaches
// the file as it is written, so a run that ends abruptly still leaves its trace.
#include <string>

namespace qlx::engine {

class RunLog {
 public:
  // Names the file productAndVersion + "-YYYYMMDD-HHMMSS.log" ("QLX4.0-20261214-190512.log")
  // and starts it with a byte-order mark, so Notepad on a Chinese Windows reads UTF-8.
  explicit RunLog(const std::string& productAndVersion);
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  const std::string& path() const { return path_; }
  // False when the file could not be started; lines are then dropped.
  bool writable() const { return writable_; }

  void Write(const std::string& description, const std::string& result);

 private:
  std::string path_;
  bool writable_ = false;
};

// The log file's name for productAndVersion at the current local time.
std::string RunLogFileName(const std::string& productAndVersion);

}  // namespace qlx::engine
