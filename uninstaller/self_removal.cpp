/*
 * Removes the uninstall entry and the configuration file, then hands the program file to a batch
 * file, since Windows keeps a running program's file from being deleted. The batch is put together
 * as UTF-8 text, converted to code page 936, written beside the program and started hidden.
 */
#include "uninstaller/self_removal.h"

#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/text.h"

namespace qlx::uninstaller {

namespace {

// The program lets go of its file within moments of ending; a minute is plenty.
constexpr int kAttempts = 60;

// "C:\" stays as it is and "C:\App" becomes "C:\App\"; an empty folder gives "\".
std::string WithTrailingBackslash(const std::string& folder) {
  return !folder.empty() && folder.back() == '\\' ? folder : folder + "\\";
}

// cmd expands %...% everywhere in a batch line, double quotes or not; "%%" is a plain "%".
std::string QuotedForBatch(const std::string& path) {
  std::string quoted = "\"";
  // The path C:\50%\a.exe is written as C:\50%%\a.exe, which cmd reads back as the real name.
  for (char c : path) quoted += c == '%' ? std::string("%%") : std::string(1, c);
  return quoted + "\"";
}

std::optional<std::string> InConsoleCodePage(const std::string& utf8) {
  std::string bytes = platform::Utf8ToCp936(utf8);
  // The round trip shows a loss: a character the code page lacks does not come back as itself.
  if (platform::Cp936ToUtf8(bytes) != utf8) return std::nullopt;
  return bytes;
}

}  // namespace

std::string SelfRemovalBatchPath(const std::string& ownFolder) {
  return WithTrailingBackslash(ownFolder) + kSelfRemovalBatchName;
}

std::optional<std::string> SelfRemovalBatch(const std::string& programFile, const std::string& batchFile) {
  const std::string program = QuotedForBatch(programFile);
  // The 60th failed delete leaves the loop, after 59 pauses. Both ways out reach :Done, so the
  // batch file deletes itself even when the program file stays.
  const std::string lines[] = {
      "@echo off",
      "set attempts=0",
      ":Repeat",
      "del /f /q " + program + " >nul 2>nul",
      "if not exist " + program + " goto Done",
      "set /a attempts+=1",
      "if %attempts% geq " + std::to_string(kAttempts) + " goto Done",
      // A pause of about a second: ping waits a second between its two echoes.
      "ping -n 2 127.0.0.1 >nul",
      "goto Repeat",
      ":Done",
      "del /f /q " + QuotedForBatch(batchFile) + " >nul 2>nul",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return InConsoleCodePage(text);
}

bool StartSelfRemoval(const std::string& ownFolder, const std::string& programStem) {
  const std::string batchFile = SelfRemovalBatchPath(ownFolder);
  const std::optional<std::string> batch =
      SelfRemovalBatch(WithTrailingBackslash(ownFolder) + programStem + ".exe", batchFile);
  if (!batch || !platform::WriteFileBytes(batchFile, *batch)) return false;
  return platform::StartProgramHidden(batchFile, {});
}

void RemoveRecordsAndProgram(const UninstallContext& context) {
  DeleteKey(platform::RegRoot::LocalMachine, UninstallEntryPath(context.product), kRecordsView);
  const std::string configuration = context.ConfigurationPath();
  if (platform::PathExists(configuration) && !platform::IsDirectory(configuration)) {
    platform::DeleteFileAt(configuration);
  }
  // This comes last: once started, the batch counts its attempts, so the process must end within
  // about a minute.
  StartSelfRemoval(context.programFolder, context.programStem);
}

}  // namespace qlx::uninstaller
