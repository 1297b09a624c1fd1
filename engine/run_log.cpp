/*
 * Starts a UTF-8 log file and appends lines stamped with the local time. Each constructor writes
 * the byte-order mark and keeps in writable_ whether that worked; both line writers look at this
 * flag first and do nothing when it is false. No file handle is held between lines: each one is a
 * single append to path_.
 */
#include "engine/run_log.h"

#include "platform/file_system.h"
#include "platform/system_info.h"

namespace qlx::engine {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Without printf, whose C runtime copy is some 30 KB of each program.
std::string TwoDigits(int number) {
  const std::string digits = std::to_string(number);
  return digits.size() < 2 ? "0" + digits : digits;
}

std::string DateStamp(const platform::LocalTime& t) {
  return std::to_string(t.year) + TwoDigits(t.month) + TwoDigits(t.day);
}

std::string ClockText(const platform::LocalTime& t) {
  return TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

}  // namespace

std::string RunLogFileName(const std::string& productAndVersion) {
  // The clock is read once, so the date and the time in the name belong to the same moment, also
  // around midnight.
  const platform::LocalTime now = platform::LocalTimeNow();
  return productAndVersion + "-" + DateStamp(now) + "-" + TwoDigits(now.hour) + TwoDigits(now.minute) +
         TwoDigits(now.second) + ".log";
}

RunLog::RunLog(const std::string& productAndVersion) {
  const std::string folder = platform::TemporaryFolder();
  // Leaves path_ empty and writable_ false; back() below needs a folder text that is not empty.
  if (folder.empty()) return;
  path_ = folder + (folder.back() == '\\' ? "" : "\\") + RunLogFileName(productAndVersion);
  writable_ = platform::WriteFileBytes(path_, kUtf8Mark);
}

RunLog::RunLog(const AtPath& exactPath) : path_(exactPath.path) {
  writable_ = !path_.empty() && platform::WriteFileBytes(path_, kUtf8Mark);
}

void RunLog::WriteNote(const std::string& text) {
  if (!writable_) return;
  std::string lines;
  for (char c : text) {
    // Each "\n" becomes "\r\n". Only the first line of a longer note carries the time.
    if (c == '\n') lines += '\r';
    lines += c;
  }
  platform::AppendFileBytes(path_, ClockText(platform::LocalTimeNow()) + "  " + lines + "\r\n");
}

void RunLog::Write(const std::string& description, const std::string& result) {
  if (!writable_) return;
  platform::AppendFileBytes(path_, ClockText(platform::LocalTimeNow()) + "  " + description + "  =>  " + result + "\r\n");
}

}  // namespace qlx::engine
