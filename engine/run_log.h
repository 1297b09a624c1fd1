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
  // A log at a path the administrator chose (the /LOG switch); the file is started anew.
  struct AtPath {
    std::string path;
  };
  explicit RunLog(const AtPath& exactPath);
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  const std::string& path() const { return path_; }
  // False when the file could not be started; lines are then dropped.
  bool writable() const { return writable_; }

  void Write(const std::string& description, const std::string& result);
  // A line of its own for what is not a step: a message a run without pages logs in
  // place of showing it. Line breaks inside it become the file's own.
  void WriteNote(const std::string& text);

 private:
  std::string path_;
  bool writable_ = false;
};

// The log file's name for productAndVersion at the current local time.
std::string RunLogFileName(const std::string& productAndVersion);

}  // namespace qlx::engine
