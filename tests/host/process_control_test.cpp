#include <gtest/gtest.h>

#include "foundation/process_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/system_info_control.h"
#include "headless_machine_fixture.h"

using namespace qlx;
namespace headless = qlx::platform::headless;

namespace {

using ProcessControlTest = qlx::testing::HeadlessMachineTest;

}  // namespace

// Only a process whose whole file name equals the given name counts, letter case aside.
TEST_F(ProcessControlTest, MatchesWholeFileNameIgnoringCase) {
  const struct {
    std::vector<std::string> running;
    const char* name;
    bool expected;
  } cases[] = {
      {{"explorer.exe", "acad.exe"}, "acad.exe", true},
      {{"ACAD.EXE"}, "acad.exe", true},
      {{"Acad.Exe"}, "ACAD.exe", true},
      {{"explorer.exe", "svchost.exe"}, "acad.exe", false},
      {{"cad.exe"}, "acad.exe", false},
      {{"d.exe", "ad.exe"}, "acad.exe", false},
      {{""}, "acad.exe", false},
      {{"acad.exe.bak"}, "acad.exe", false},
      {{"acad.exe"}, "acad.exe.bak", false},
      {{"my app.exe"}, "My App.exe", true},
      {{""}, "", false},
      {{}, "acad.exe", false},
  };
  for (const auto& c : cases) {
    headless::SetRunningProcesses(c.running);
    EXPECT_EQ(IsProcessRunning(c.name), c.expected) << c.name << " among " << c.running.size();
  }
}

// Without the management service the process table answers; "not running" only when
// neither gives a list.
TEST_F(ProcessControlTest, ProcessTableAnswersWithoutManagementService) {
  const struct {
    bool serviceReachable;
    bool snapshotAvailable;
    bool expected;
  } cases[] = {{true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
  headless::SetRunningProcesses({"explorer.exe", "acad.exe"});
  for (const auto& c : cases) {
    headless::SetProcessListReachable(c.serviceReachable);
    headless::SetProcessSnapshotAvailable(c.snapshotAvailable);
    EXPECT_EQ(IsProcessRunning("acad.exe"), c.expected) << c.serviceReachable << c.snapshotAvailable;
  }
}

// A read started early answers the next test, as of its start; later tests read anew.
TEST_F(ProcessControlTest, EarlyReadAnswersTheNextTestOnly) {
  headless::SetRunningProcesses({"acad.exe"});
  StartReadingRunningProcesses();
  headless::SetRunningProcesses({"explorer.exe"});
  EXPECT_TRUE(RunningProcesses().Include("acad.exe"));
  EXPECT_FALSE(RunningProcesses().Include("acad.exe"));
}

// Stopping starts the system folder's taskkill with the image name as one argument.
TEST_F(ProcessControlTest, StopStartsTaskkillWithNameAsOneArgument) {
  headless::SetSystemDirectory("C:\\Windows\\system32");
  for (const char* name : {"acad.exe", "my app.exe", "x.exe\" /im \"explorer.exe"}) {
    headless::ResetProcesses();
    EXPECT_TRUE(StopProcess(name));
    ASSERT_EQ(headless::StartedPrograms().size(), 1u);
    EXPECT_EQ(headless::StartedPrograms()[0].program, "C:\\Windows\\system32\\taskkill.exe");
    EXPECT_EQ(headless::StartedPrograms()[0].arguments, (std::vector<std::string>{"/f", "/im", name}));
    EXPECT_TRUE(headless::StartedPrograms()[0].hidden);
  }
}

// A start that fails is reported; an empty name starts nothing.
TEST_F(ProcessControlTest, StopReportsFailedStartAndIgnoresEmptyName) {
  headless::SetProgramStartsSucceed(false);
  EXPECT_FALSE(StopProcess("acad.exe"));
  headless::ResetProcesses();
  EXPECT_FALSE(StopProcess(""));
  EXPECT_TRUE(headless::StartedPrograms().empty());
}
