#pragma once
// The run's log: one line per step with the local time, the step in plain words and
// what came of it, in a UTF-8 file in the user's temporary folder. Each line reaches
// the file as it is written, so a run that ends abruptly still leaves its trace.
//
// The temporary folder may be one every user can write to (C:\Windows\Temp for SYSTEM),
// so the file is always made new under a name with a random part nobody can make first,
// and written only through the handle it was made with: no file or link someone put
// there is ever opened.
#include <optional>
#include <string>

#include "platform/new_file.h"

namespace qlx::engine {

class RunLog {
 public:
  // Names the file productAndVersion + "-YYYYMMDD-HHMMSS-" + twelve random hexadecimal
  // digits + ".log" ("QLX4.0-20261214-190512-3f9c0a4b17d2.log"), another random part
  // when a name is taken, and starts it with a byte-order mark, so Notepad on a Chinese
  // Windows reads UTF-8.
  explicit RunLog(const std::string& productAndVersion);
  // A log at a path the administrator chose (the /LOG switch), started anew: a plain
  // file already there is removed first. A link or a folder at that name is left as it
  // is, and so is whatever could not be made there: the log then goes to the temporary
  // folder, named after productAndVersion, and says so in its first line.
  struct AtPath {
    std::string path;
    std::string productAndVersion;
  };
  explicit RunLog(const AtPath& chosen);
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  const std::string& path() const { return path_; }
  // False when the file could not be started; lines are then dropped.
  bool writable() const { return file_.has_value(); }

  void Write(const std::string& description, const std::string& result);
  // A line of its own for what is not a step: a message a run without pages logs in
  // place of showing it. Line breaks inside it become the file's own.
  void WriteNote(const std::string& text);

 private:
  void StartInTemporaryFolder(const std::string& productAndVersion);
  bool Start(const std::string& path);
  void Append(const std::string& line);

  std::string path_;
  std::optional<platform::NewFile> file_;
};

}  // namespace qlx::engine
