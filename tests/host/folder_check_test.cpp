// The checks before packing: a folder the installer would refuse (configuration errors,
// a source it names missing from the folder, no installer) is refused with the findings.
#include <gtest/gtest.h>

#include "packer/folder_check.h"
#include "packer/setup_folder.h"
#include "setup_folder_fixture.h"

namespace qlx::packer {
namespace {

namespace fs = std::filesystem;

// Each test runs ReadSetupFolder and then CheckSetupFolder on a sample folder, and this flattens
// the resulting lines into one text to search or print. The newline after each entry keeps a
// finding from matching across two of them; no lines give "".
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(FolderCheck, SampleProductPasses) {
  const test::SampleSetupFolder folder("sample");
  const FolderCheck check = CheckSetupFolder(ReadSetupFolder(folder.Root()));
  EXPECT_FALSE(check.refused) << Joined(check.lines);
  EXPECT_NE(Joined(check.lines).find("0 errors"), std::string::npos) << "the checker's summary is shown";
}

TEST(FolderCheck, SourcesAreFoundWhateverTheirLetterCase) {
  const test::SampleSetupFolder folder("case");
  // Only the letter case changes, so on a case-sensitive host file system a lookup by exact name
  // would miss the folder.
  fs::rename(folder.Root() / "payload/Shared", folder.Root() / "payload/SHARED");
  EXPECT_FALSE(CheckSetupFolder(ReadSetupFolder(folder.Root())).refused);
}

TEST(FolderCheck, FolderTheInstallerWouldRefuseIsRefused) {
  const std::string sample = test::SampleSetupFolder::Read("samples/product/QlxInstaller.ini.utf8");
  const struct {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the sample text comes in as
    // a parameter.
    void (*change)(const test::SampleSetupFolder& folder, const std::string& sample);
    const char* finding;
  } cases[] = {
      {"a checked source missing",
       [](const test::SampleSetupFolder& f, const std::string&) { fs::remove(f.Root() / "xpbutton.ocx"); },
       "error: [文件验证] names \"xpbutton.ocx\", which is not in the setup folder"},
      {"a version's product folder missing",
       [](const test::SampleSetupFolder& f, const std::string&) { fs::remove_all(f.Root() / "payload/AutoCAD2018"); },
       "error: [2] names \"payload\\AutoCAD2018\", which is not in the setup folder"},
      {"a configuration error",
       [](const test::SampleSetupFolder& f, const std::string& text) {
         const std::string entry = "REG_支持路径-0=HKEY_USERS";
         std::string changed = text;
         // If the sample no longer holds the entry, find gives npos and replace throws
         // std::out_of_range, so the case cannot pass on an unchanged file.
         changed.replace(changed.find(entry), entry.size(), "REG_支持路径-0=hkey_users");
         // The edit is made in UTF-8 and converted to code page 936 only on writing.
         f.Put("QlxInstaller.ini", platform::Utf8ToCp936(changed));
       },
       "error: \"REG_支持路径-0\": hive \"hkey_users\" is not exactly"},
      {"no installer", [](const test::SampleSetupFolder& f, const std::string&) { fs::remove(f.Root() / "QlxInstaller.exe"); },
       "QlxInstaller.exe: error: not in the setup folder"},
  };
  for (const auto& one : cases) {
    // A new folder for each case keeps one case's damage out of the next.
    const test::SampleSetupFolder folder("broken");
    one.change(folder, sample);
    const FolderCheck check = CheckSetupFolder(ReadSetupFolder(folder.Root()));
    EXPECT_TRUE(check.refused) << one.what;
    // A substring match lets a finding stop early, as "is not exactly" does.
    EXPECT_NE(Joined(check.lines).find(one.finding), std::string::npos) << one.what << "\n" << Joined(check.lines);
  }
}

}  // namespace
}  // namespace qlx::packer
