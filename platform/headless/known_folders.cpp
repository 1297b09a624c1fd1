/*
 * Holds the one list of known folder paths that the headless machine reports. It starts as a copy
 * of a fixed Windows 7 list; the test controls overwrite it in place, and KnownFolderPaths hands
 * out a copy that later changes do not reach. Nothing locks the list, so a test must not change it
 * while another thread reads it.
 */
#include "platform/known_folders.h"

#include "platform/headless/known_folders_control.h"

namespace qlx::platform {

namespace {

// The per-user paths are all put together from user, so startMenu comes out as
// C:\Users\Admin\AppData\Roaming\Microsoft\Windows\Start Menu. Nothing is looked up or created: a
// path listed here need not exist in the in-memory file system.
std::vector<std::string> ListWindows7KnownFolders() {
  const std::string user = "C:\\Users\\Admin";
  const std::string roaming = user + "\\AppData\\Roaming";
  const std::string startMenu = roaming + "\\Microsoft\\Windows\\Start Menu";
  const std::string shared = "C:\\ProgramData\\Microsoft\\Windows";
  return {"C:\\Windows", "C:\\Windows\\Fonts", "C:\\Windows\\Resources", "C:\\Windows\\system32",
          "C:\\Windows\\SysWOW64", "C:\\Program Files (x86)", "C:\\Program Files (x86)\\Common Files",
          "C:\\ProgramData", shared + "\\Start Menu", shared + "\\Start Menu\\Programs",
          shared + "\\Start Menu\\Programs\\Startup", shared + "\\Templates", "C:\\Users\\Public",
          "C:\\Users\\Public\\Desktop", "C:\\Users\\Public\\Documents", "C:\\Users\\Public\\Downloads",
          "C:\\Users\\Public\\Music", "C:\\Users\\Public\\Pictures", "C:\\Users\\Public\\Videos", user,
          user + "\\Desktop", user + "\\Documents", user + "\\Downloads", user + "\\Music", user + "\\Pictures",
          user + "\\Videos", user + "\\Favorites", user + "\\Links", user + "\\Saved Games", user + "\\Searches",
          user + "\\Contacts", user + "\\AppData\\Local", user + "\\AppData\\LocalLow", roaming,
          roaming + "\\Microsoft\\Windows\\Templates", roaming + "\\Microsoft\\Windows\\SendTo",
          roaming + "\\Microsoft\\Windows\\Recent", startMenu, startMenu + "\\Programs",
          startMenu + "\\Programs\\Startup"};
}

// Built once: a reset copies it.
const std::vector<std::string>& Windows7KnownFolders() {
  static const std::vector<std::string> folders = ListWindows7KnownFolders();
  return folders;
}

std::vector<std::string>& TheKnownFolders() {
  static std::vector<std::string> folders = Windows7KnownFolders();
  return folders;
}

}  // namespace

std::vector<std::string> KnownFolderPaths() { return TheKnownFolders(); }

namespace headless {

void ResetKnownFolders() { TheKnownFolders() = Windows7KnownFolders(); }
void SetKnownFolders(const std::vector<std::string>& paths) { TheKnownFolders() = paths; }

}  // namespace headless

}  // namespace qlx::platform
