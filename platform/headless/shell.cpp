// Shortcuts of the in-memory file system: a small text file where Windows would write
// a .lnk, so a test reads back what was saved and the file system's rules (missing
// folder, invalid name, denied folder) apply as they would to the shell.
#include "platform/shell.h"

#include "platform/file_system.h"
#include "platform/system_error.h"

namespace qlx::platform {

namespace {

constexpr char kTargetLine[] = "target=";
constexpr char kIconLine[] = "icon=";

// The rest of the line starting with key, or nothing.
std::optional<std::string> LineValue(const std::string& text, const std::string& key) {
  const size_t start = text.find("\n" + key);
  if (start == std::string::npos) return std::nullopt;
  const size_t from = start + 1 + key.size();
  return text.substr(from, text.find('\n', from) - from);
}

}  // namespace

std::optional<std::string> SaveShortcut(const std::string& folder, const std::string& name, const std::string& target,
                                        const std::string& iconLocation) {
  const ShortcutIcon icon = iconLocation.empty() ? ShortcutIcon{} : ParseIconLocation(iconLocation);
  const std::string text = "[qlx shortcut]\n" + std::string(kTargetLine) + target + "\n" + kIconLine + icon.path + "," +
                           std::to_string(icon.index) + "\n";
  if (WriteFileBytes(folder + "\\" + name + ".lnk", text)) return std::nullopt;
  // The shell reports a file error as the HRESULT made from its number.
  return SystemErrorText(0x80070000u | LastErrorCode());
}

std::optional<ShortcutFile> ReadShortcut(const std::string& path) {
  const auto text = ReadFileBytes(path);
  if (!text) return std::nullopt;
  const auto target = LineValue(*text, kTargetLine);
  const auto icon = LineValue(*text, kIconLine);
  if (!target || !icon) return std::nullopt;
  const ShortcutIcon parsed = ParseIconLocation(*icon);
  return ShortcutFile{*target, parsed};
}

}  // namespace qlx::platform
