#include "engine/run_log.h"

#include "platform/file_system.h"
#include "platform/random.h"
#include "platform/system_error.h"
#include "platform/system_info.h"

namespace qlx::engine {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
// A taken name is someone's doing, or chance once in 2^48 names: a few tries suffice.
constexpr int kNameTries = 8;
constexpr int kRandomDigits = 12;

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

std::string RandomPart() {
  uint64_t number = platform::RandomNumber();
  std::string digits(kRandomDigits, '0');
  for (int i = kRandomDigits - 1; i >= 0; --i, number >>= 4) digits[i] = "0123456789abcdef"[number & 0xF];
  return digits;
}

std::string FileNameAt(const std::string& productAndVersion, const platform::LocalTime& now) {
  return productAndVersion + "-" + DateStamp(now) + "-" + TwoDigits(now.hour) + TwoDigits(now.minute) +
         TwoDigits(now.second) + "-" + RandomPart() + ".log";
}

}  // namespace

RunLog::RunLog(const std::string& productAndVersion) { StartInTemporaryFolder(productAndVersion); }

RunLog::RunLog(const AtPath& chosen) {
  if (chosen.path.empty()) return;
  // A plain file there is an earlier run's log; removing it, not opening it, means
  // nothing that took its place since is written through.
  if (platform::PathExists(chosen.path) || platform::IsLink(chosen.path)) platform::DeletePlainFile(chosen.path);
  if (Start(chosen.path)) return;
  const std::string reason = platform::SystemErrorText(platform::LastErrorCode());
  StartInTemporaryFolder(chosen.productAndVersion);
  WriteNote("命令行参数 /LOG：日志文件‘" + chosen.path + "’无法新建（" + reason + "），日志改写在此文件中。");
}

void RunLog::StartInTemporaryFolder(const std::string& productAndVersion) {
  const std::string folder = platform::TemporaryFolder();
  if (folder.empty()) return;
  const std::string prefix = folder + (folder.back() == '\\' ? "" : "\\");
  const platform::LocalTime now = platform::LocalTimeNow();
  for (int i = 0; i < kNameTries; ++i) {
    if (Start(prefix + FileNameAt(productAndVersion, now))) return;
  }
}

bool RunLog::Start(const std::string& path) {
  path_ = path;
  std::optional<platform::NewFile> file = platform::NewFile::Create(path);
  if (!file || !file->Append(kUtf8Mark)) return false;
  file_ = std::move(file);
  return true;
}

void RunLog::Append(const std::string& line) {
  if (file_) file_->Append(ClockText(platform::LocalTimeNow()) + "  " + line + "\r\n");
}

void RunLog::WriteNote(const std::string& text) {
  std::string lines;
  for (char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  Append(lines);
}

void RunLog::Write(const std::string& description, const std::string& result) {
  Append(description + "  =>  " + result);
}

}  // namespace qlx::engine
