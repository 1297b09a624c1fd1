#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "build_paths.h"
#include "foundation/process_control.h"
#include "platform/process.h"

using namespace qlx;

namespace {

// Polls until the process test gives `expected`, for at most `limit`.
bool BecomesRunning(const std::string& name, bool expected, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (IsProcessRunning(name) != expected) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// wine.process_list_without_wmi runs these tests with Wine's WMI provider disabled.
bool ManagementServiceDisabled() {
  wchar_t overrides[512] = {};
  GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 512);
  return std::wstring(overrides).find(L"wbemprox=d") != std::wstring::npos;
}

}  // namespace

// The management service answers unless it was disabled; the process table always does,
// and both list this program.
TEST(WineProcessControl, ManagementServiceAndProcessTable) {
  const auto described = platform::ManagedProcessDescriptions();
  EXPECT_EQ(described.has_value(), !ManagementServiceDisabled());
  const auto isThisProgram = [](const std::string& name) { return name == "qlx_wine_unit_tests.exe"; };
  if (described) {
    EXPECT_TRUE(std::any_of(described->begin(), described->end(), isThisProgram));
  }
  const std::vector<std::string> names = platform::SnapshotProcessNames();
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), isThisProgram));
}

// The process list holds this test program under its own file name.
TEST(WineProcessControl, SeesItself) {
  EXPECT_TRUE(IsProcessRunning("qlx_wine_unit_tests.exe"));
  EXPECT_TRUE(IsProcessRunning("QLX_WINE_UNIT_TESTS.EXE"));
  EXPECT_FALSE(IsProcessRunning("wine_unit_tests.exe"));
}

// A read started early gives the same answer as one made when it is needed.
TEST(WineProcessControl, EarlyReadSeesItself) {
  StartReadingRunningProcesses();
  EXPECT_TRUE(RunningProcesses().Include("qlx_wine_unit_tests.exe"));
}

// A started program is seen by its whole file name only, and the taskkill helper
// ends it, a name with a blank included.
TEST(WineProcessControl, StartSeeAndStop) {
  for (const std::string name : {"acad.exe", "my app.exe"}) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(IsProcessRunning(name));
    ASSERT_TRUE(platform::StartProgramHidden(wine_test::BuildFolderFile("tests/wine/fixtures/" + name), {}));
    ASSERT_TRUE(BecomesRunning(name, true, std::chrono::seconds(10)));
    EXPECT_FALSE(IsProcessRunning(name.substr(1)));    // "cad.exe", "y app.exe"
    EXPECT_FALSE(IsProcessRunning(name + ".bak"));

    EXPECT_TRUE(StopProcess(name));
    EXPECT_TRUE(BecomesRunning(name, false, std::chrono::seconds(10)));
  }
}
