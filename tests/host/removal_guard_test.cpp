#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/protected_places.h"
#include "engine/removal_guard.h"
#include "guarded_machine_fixture.h"
#include "platform/headless/canonical_path_control.h"

using qlx::engine::RemovalRefusal;

namespace {

const std::vector<std::string> kProtected = {"C:\\Windows", "C:\\Windows\\SysWOW64", "C:\\Program Files (x86)",
                                             "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs",
                                             "C:\\Users\\Admin\\Desktop\\", "C:\\Документы"};

}  // namespace

// Refused: empty, relative, macro left, "." or "..", roots, a protected folder in any
// letter case of any alphabet or with trailing backslashes, any folder above one, a
// stream or the folder itself named by one, and a share of this very computer by any of
// its names or addresses; the product's own folders below them, and shares of other
// machines, may go.
TEST(RemovalGuardTest, RefusesSystemPlacesAndAllowsProductFolders) {
  const struct {
    const char* path;
    bool refused;
  } cases[] = {
      {"", true},
      {"Program Files\\Qlx", true},
      {"\\Qlx", true},
      {"C:Qlx", true},
      {"C:\\$(IstDirPth)\\Qlx", true},
      {"C:\\Qlx\\..\\Windows", true},
      {"C:\\Qlx\\.\\x", true},
      {"C:\\", true},
      {"c:", true},
      {"D:\\\\", true},
      {"\\\\server\\share", true},
      {"\\\\server\\share\\", true},
      {"\\\\server", true},
      {"c:\\windows\\", true},
      {"C:/Windows/SysWOW64", true},
      {"C:\\PROGRAM FILES (X86)\\\\", true},
      {"C:\\Users\\Admin\\Desktop", true},
      {"C:\\Users\\Admin", true},
      {"C:\\Users", true},
      {"C:\\ProgramData\\Microsoft", true},
      {"C:\\документы", true},
      {"c:\\ДОКУМЕНТЫ\\", true},
      {"C:\\Windows::$INDEX_ALLOCATION", true},
      {"C:\\Windows:$I30:$INDEX_ALLOCATION", true},
      {"\\\\?\\C:\\Windows::$INDEX_ALLOCATION\\", true},
      {"C:\\Qlx\\Qlx.dll:Zone.Identifier", true},
      {"\\\\localhost\\Users\\Public", true},
      {"\\\\LocalHost.\\share\\Qlx", true},
      {"\\\\?\\UNC\\localhost\\share\\Qlx", true},
      {"\\\\127.0.0.1\\Users\\Public", true},
      {"\\\\127.8.9.10\\share\\Qlx", true},
      {"\\\\127.1\\share\\Qlx", true},
      {"\\\\2130706433\\share\\Qlx", true},
      {"\\\\0x7f.0.0.1\\share\\Qlx", true},
      {"\\\\0177.0.0.1\\share\\Qlx", true},
      {"\\\\0.0.0.0\\share\\Qlx", true},
      {"\\\\[::1]\\share\\Qlx", true},
      {"\\\\0--1.ipv6-literal.net\\share\\Qlx", true},
      {"\\\\0-0-0-0-0-0-0-1.IPV6-LITERAL.NET\\share\\Qlx", true},
      {"\\\\--ffff-7f00-1.ipv6-literal.net\\share\\Qlx", true},
      {"\\\\qlx-pc\\share\\Qlx", true},
      {"\\\\QLX-PC.corp.example.\\share\\Qlx", true},
      {"\\\\192.168.1.20\\share\\Qlx", true},
      {"\\\\fe80--20c-29ff-fe12-3456s11.ipv6-literal.net\\share\\Qlx", true},
      {"C:\\Windows\\SysWOW64\\QLXUninstall.exe", false},
      {"C:\\Program Files (x86)\\QLX\\QLX4.0", false},
      {"C:\\Program Files (x86)\\QLX\\", false},
      {"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\QLX", false},
      {"C:\\Users\\Admin\\Desktop\\Qlx.lnk", false},
      {"C:\\Program Files (x86)Qlx", false},
      {"\\\\server\\share\\Qlx", false},
      {"D:\\QLX\\软件", false},
      {"C:\\Документы\\Qlx", false},
      {"\\\\192.168.1.21\\share\\Qlx", false},
      {"\\\\128.0.0.1\\share\\Qlx", false},
      {"\\\\qlx-pc2\\share\\Qlx", false},
      {"\\\\1--1.ipv6-literal.net\\share\\Qlx", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RemovalRefusal(c.path, kProtected).has_value(), c.refused) << c.path;
  }
  EXPECT_EQ(RemovalRefusal("C:\\Users\\Admin", kProtected), "the path holds the protected folder C:\\Users\\Admin\\Desktop\\");
}

namespace {

using qlx::engine::JudgeRemoval;

// Each helper takes a plain long path and returns another spelling of it. ShortNames maps a
// folder's full long path to the short name of its last level.
class RemovalGuardSpellingTest : public qlx::testing::GuardedMachineTest {
 protected:
  // path with every level that has a short name written in it.
  static std::string ShortSpelling(const std::string& path) {
    std::string spelled = path.substr(0, 2);
    // from is the start of a level and end the backslash after it, or the path's end. The lookup
    // uses the long prefix of path, not what is spelled so far: if C:\Program Files has PROGRA~1,
    // C:\Program Files\QLX becomes C:\PROGRA~1\QLX. With <= a trailing backslash survives as an
    // empty last level.
    for (size_t from = 3; from <= path.size();) {
      const size_t end = std::min(path.find('\\', from), path.size());
      const auto shortName = ShortNames().find(path.substr(0, end));
      spelled += "\\" + (shortName == ShortNames().end() ? path.substr(from, end - from) : shortName->second);
      from = end + 1;
    }
    return spelled;
  }

  static std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
  }

  static std::string MixedCase(const std::string& path) {
    std::string text = path;
    for (size_t i = 0; i < text.size(); ++i) {
      // The cast keeps UTF-8 bytes above 127 from reaching isalpha as negative values, which is
      // undefined. Letters at even indexes go up, odd ones down: C:\Windows becomes C:\wInDoWs.
      if (std::isalpha(static_cast<unsigned char>(text[i]))) {
        text[i] = static_cast<char>(i % 2 ? std::tolower(text[i]) : std::toupper(text[i]));
      }
    }
    return text;
  }

  static std::string AdminShare(const std::string& path) { return "\\\\localhost\\" + path.substr(0, 1) + "$" + path.substr(2); }

  // A dot after the first level: Windows drops it there as well.
  static std::string DotAfterFirstLevel(const std::string& path) {
    // The search starts behind the drive's backslash: C:\Users\Admin becomes C:\Users.\Admin,
    // while C:\Windows, with one level, gets its dot at the end.
    const size_t second = path.find('\\', 3);
    return second == std::string::npos ? path + "." : path.substr(0, second) + "." + path.substr(second);
  }
};

}  // namespace

// Every protected place, and every folder directly in the profiles folder, is refused in
// each spelling Windows reads as it; the product's own folders below them may go,
// however they are spelled, and are judged in their long form.
TEST_F(RemovalGuardSpellingTest, RefusesProtectedPlacesInEverySpelling) {
  const auto places = qlx::engine::ProtectedPlaces();
  // In the combined entry ShortSpelling runs first, as its lookup needs the long path as the table
  // holds it. For the UNC prefix, substr(1) drops one of the share's two leading backslashes,
  // giving \\?\UNC\localhost\C$\Windows.
  const std::pair<const char*, std::string (*)(const std::string&)> spellings[] = {
      {"as named", [](const std::string& p) { return p; }},
      {"trailing dot", [](const std::string& p) { return p + "."; }},
      {"trailing blank", [](const std::string& p) { return p + " "; }},
      {"trailing dots and blanks", [](const std::string& p) { return p + ". . "; }},
      {"dot after the first level", DotAfterFirstLevel},
      {"8.3 names", ShortSpelling},
      {"long-path prefix", [](const std::string& p) { return "\\\\?\\" + p; }},
      {"device prefix", [](const std::string& p) { return "\\\\.\\" + p; }},
      {"through ..", [](const std::string& p) { return p + "\\QLX\\.."; }},
      {"mixed case", MixedCase},
      {"forward slashes", [](const std::string& p) { return Replaced(p, '\\', '/'); }},
      {"administrative share", AdminShare},
      {"administrative share, long UNC prefix", [](const std::string& p) { return "\\\\?\\UNC" + AdminShare(p).substr(1); }},
      {"all at once", [](const std::string& p) { return Replaced("\\\\?\\" + MixedCase(ShortSpelling(p)) + ". ", '\\', '/'); }},
  };
  std::vector<std::string> guarded = {"C:\\Windows\\Sysnative"};
  for (const auto& [folder, shortName] : ShortNames()) {
    // D:\Profiles is in the table for its short name, which the allowed list below uses; it is not
    // among the places expected to be refused.
    if (folder != "D:\\Profiles") guarded.push_back(folder);
  }
  for (const auto& place : guarded) {
    for (const auto& [name, spell] : spellings) {
      EXPECT_TRUE(JudgeRemoval(spell(place), places).refusal) << name << ": " << spell(place);
    }
  }
  const struct {
    const char* path;
    const char* canonical;
  } allowed[] = {
      {"C:\\PROGRA~2\\QLX\\QLX4.0.", "C:\\Program Files (x86)\\QLX\\QLX4.0"},
      {"\\\\?\\C:\\Program Files\\QLX", "C:\\Program Files\\QLX"},
      {"c:/users/5F20~1/AppData/Roaming/QLX ", "C:\\Users\\张工\\AppData\\Roaming\\QLX"},
      {"D:\\PROFIL~1\\QLX", "D:\\Profiles\\QLX"},
      {"C:\\WINDOW~1\\SYSWOW~1\\QLX4.0Uninstall.exe", "C:\\Windows\\SysWOW64\\QLX4.0Uninstall.exe"},
  };
  for (const auto& c : allowed) {
    const auto judged = JudgeRemoval(c.path, places);
    EXPECT_FALSE(judged.refusal) << c.path << ": " << judged.refusal.value_or("");
    // Prefix, slashes, short names, letter case and trailing dots or blanks must all be resolved
    // in the canonical path, not just tolerated.
    EXPECT_EQ(judged.canonical, c.canonical);
  }
}

// A mapped drive is judged as the share it maps: one of this computer's is refused
// whatever its share, one of another machine's is judged and removed there.
TEST_F(RemovalGuardSpellingTest, JudgesAMappedDriveByItsShare) {
  namespace headless = qlx::platform::headless;
  headless::SetMappedDrive('Z', "\\\\localhost\\Users");
  headless::SetMappedDrive('X', "\\\\QLX-PC\\Tools");
  headless::SetMappedDrive('Y', "\\\\fileserver\\cad");
  const auto places = qlx::engine::ProtectedPlaces();
  for (const char* path : {"Z:\\Public", "z:\\Admin\\Desktop\\Qlx", "X:\\QLX"}) {
    EXPECT_TRUE(JudgeRemoval(path, places).refusal) << path;
  }
  const auto judged = JudgeRemoval("y:\\QLX\\", places);
  EXPECT_FALSE(judged.refusal) << judged.refusal.value_or("");
  EXPECT_EQ(judged.canonical, "\\\\fileserver\\cad\\QLX");
}
