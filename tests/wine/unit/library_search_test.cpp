#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "build_paths.h"
#include "platform/library.h"
#include "platform/win32/library_search.h"
#include "platform/win32/wide_text.h"

using namespace qlx;
using wine_test::BuildFolderFile;

namespace {

// The decoy copy of qlx_dependency.dll beside this test program, as someone could
// leave one beside the installer in a Downloads folder; removed again afterwards.
class PlantedDependency : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    planted_ = program;
    planted_ = planted_.substr(0, planted_.find_last_of(L'\\') + 1) + L"qlx_dependency.dll";
    const std::wstring decoy = platform::ToWide(BuildFolderFile("tests/wine/fixtures/dependency_2/qlx_dependency.dll"));
    ASSERT_TRUE(CopyFileW(decoy.c_str(), planted_.c_str(), FALSE));
  }
  void TearDown() override { DeleteFileW(planted_.c_str()); }

  std::wstring planted_;
};

using CopyFunction = int (*)();

int CopyReportedBy(const platform::LoadedLibrary& library, const char* exportName) {
  const platform::EntryPoint entry = platform::FindEntryPoint(library, exportName);
  return entry ? reinterpret_cast<CopyFunction>(entry.address)() : 0;
}

}  // namespace

// The control's dependency comes from the control's own folder, not from beside the
// program, and a control named without a full path is not looked for at all.
TEST_F(PlantedDependency, ControlTakesItsDependencyFromItsOwnFolder) {
  const platform::LoadedLibrary control =
      platform::LoadLibraryFile(BuildFolderFile("tests/wine/fixtures/dependency_1/dependent_control.dll"));
  ASSERT_TRUE(control);
  EXPECT_EQ(CopyReportedBy(control, "QlxDependentCopy"), 1);
  EXPECT_FALSE(platform::LoadLibraryFile("qlx_dependency.dll"));
}

// Once restricted, a name alone is looked for in the system folder only: the library
// beside the program is not found, the system's libraries still are.
TEST_F(PlantedDependency, RestrictedSearchIgnoresTheProgramFolder) {
  platform::RestrictLibrarySearchToSystemFolder();
  HMODULE planted = LoadLibraryW(L"qlx_dependency.dll");
  EXPECT_EQ(planted, nullptr);
  if (planted) FreeLibrary(planted);
  HMODULE system = LoadLibraryW(L"version.dll");
  EXPECT_NE(system, nullptr);
  if (system) FreeLibrary(system);
  HMODULE theme = platform::LoadSystemLibrary(L"uxtheme.dll");
  EXPECT_NE(theme, nullptr);
  if (theme) FreeLibrary(theme);
}
