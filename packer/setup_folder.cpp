#include "packer/setup_folder.h"

#include <algorithm>
#include <set>

#include "packer/pack_error.h"
#include "packer/utf8_path.h"

namespace qlx::packer {

namespace fs = std::filesystem;

namespace {

// Room left for the extraction folder (C:\Windows\Temp\ and 37 characters) within
// the 260 characters of a Windows path.
constexpr size_t kLongestName = 200;

bool IsReservedDeviceName(std::string level) {
  level = FoldedName(level.substr(0, level.find('.')));
  static const std::set<std::string> devices = {"con", "prn", "aux", "nul"};
  if (devices.count(level)) return true;
  return level.size() == 4 && (level.rfind("com", 0) == 0 || level.rfind("lpt", 0) == 0) && level[3] >= '1' &&
         level[3] <= '9';
}

// Why Windows cannot write this one level of a name, or "" when it can.
std::string LevelFault(const std::string& level) {
  if (level.empty() || level == "." || level == "..") return "an empty or dot level";
  for (const unsigned char c : level) {
    if (c < 0x20 || std::string_view("<>:\"\\|?*").find(char(c)) != std::string_view::npos) {
      return "a character Windows does not allow in names";
    }
  }
  if (level.back() == '.' || level.back() == ' ') return "a dot or blank at its end";
  if (IsReservedDeviceName(level)) return "a device name";
  return "";
}

size_t CharacterCount(const std::string& text) {
  return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (uint8_t(c) & 0xc0) != 0x80; }));
}

// The relative name in Windows' form; PackError when Windows could not write it.
std::string WindowsName(const fs::path& root, const fs::path& path) {
  const std::string generic = Utf8Of(path.lexically_relative(root));
  std::string name;
  size_t from = 0;
  while (from <= generic.size()) {
    const size_t slash = std::min(generic.find('/', from), generic.size());
    const std::string level = generic.substr(from, slash - from);
    if (const std::string fault = LevelFault(level); !fault.empty()) {
      throw PackError("\"" + generic + "\" cannot be packed: its name has " + fault);
    }
    name += (name.empty() ? "" : "\\") + level;
    from = slash + 1;
  }
  if (CharacterCount(name) > kLongestName) {
    throw PackError("\"" + generic + "\" cannot be packed: its name is longer than " + std::to_string(kLongestName) +
                    " characters");
  }
  return name;
}

}  // namespace

std::string FoldedName(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return folded;
}

SetupFolder ReadSetupFolder(const fs::path& root) {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(root, error))) {
    throw PackError(Utf8Of(root) + " is not a folder (a link to one is not followed)");
  }
  SetupFolder folder;
  std::set<std::string> seen;
  fs::recursive_directory_iterator it(root, fs::directory_options::none, error), end;
  for (; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    const fs::file_status status = it->symlink_status(error);
    if (error) break;
    const std::string name = WindowsName(root, path);
    if (!seen.insert(FoldedName(name)).second) {
      throw PackError("\"" + name + "\" cannot be packed: another name differs from it only in letter case");
    }
    if (fs::is_symlink(status)) throw PackError("\"" + name + "\" is a link: the package holds files only");
    if (fs::is_directory(status)) {
      if (fs::is_empty(path, error)) throw PackError("\"" + name + "\" is an empty folder: the package holds files only");
      folder.folders.push_back(name);
    } else if (fs::is_regular_file(status)) {
      folder.files.push_back({name, path, fs::file_size(path, error)});
    } else {
      throw PackError("\"" + name + "\" is neither a file nor a folder");
    }
  }
  if (error) throw PackError(Utf8Of(root) + " cannot be read: " + error.message());
  std::sort(folder.files.begin(), folder.files.end(), [](const SetupEntry& a, const SetupEntry& b) { return a.name < b.name; });
  std::sort(folder.folders.begin(), folder.folders.end());
  return folder;
}

}  // namespace qlx::packer
