#include "engine/self_removal.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/new_file.h"
#include "platform/process.h"

namespace qlx::engine {

namespace {

// The program lets go of its file within moments of ending; a minute is plenty.
constexpr int kAttempts = 60;

std::string WithTrailingBackslash(const std::string& folder) {
  return !folder.empty() && folder.back() == '\\' ? folder : folder + "\\";
}

// Printable ASCII without the double quote that would end the quoted name.
bool IsPlainAscii(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"'; });
}

// cmd expands %...% everywhere in a batch line, double quotes or not; "%%" is a plain "%".
std::string QuotedForBatch(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '%' ? std::string("%%") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

std::string SelfRemovalBatchPath(const std::string& ownFolder) {
  return WithTrailingBackslash(ownFolder) + kSelfRemovalBatchName;
}

std::optional<std::string> SelfRemovalBatch(const std::string& programFileName) {
  if (!IsPlainAscii(programFileName)) return std::nullopt;
  const std::string program = QuotedForBatch(programFileName);
  const std::string lines[] = {
      "@echo off",
      "set attempts=0",
      ":Repeat",
      "del /f /q " + program + " >nul 2>nul",
      "if not exist " + program + " goto Done",
      "set /a attempts+=1",
      "if %attempts% geq " + std::to_string(kAttempts) + " goto Done",
      // A pause of about a second: ping waits a second between its two echoes. Named
      // with its folder, as cmd would take a ping.bat of the current folder first.
      "\"%SystemRoot%\\System32\\ping.exe\" -n 2 127.0.0.1 >nul",
      "goto Repeat",
      ":Done",
      "del /f /q " + QuotedForBatch(kSelfRemovalBatchName) + " >nul 2>nul",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

namespace {

// An earlier run's plain batch goes first; a link or folder someone put at the name
// stays, and no new file is then made, so nothing is written through it.
bool WriteBatch(const std::string& path, const std::string& bytes) {
  platform::DeletePlainFile(path);
  std::optional<platform::NewFile> file = platform::NewFile::Create(path);
  return file && file->Append(bytes);
}

}  // namespace

bool StartSelfRemoval(const std::string& ownFolder, const std::string& programStem) {
  const std::optional<std::string> batch = SelfRemovalBatch(programStem + ".exe");
  if (!batch || !WriteBatch(SelfRemovalBatchPath(ownFolder), *batch)) return false;
  return platform::StartBatchHidden(WithTrailingBackslash(ownFolder), kSelfRemovalBatchName);
}

}  // namespace qlx::engine
