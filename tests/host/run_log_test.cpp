#include "engine/run_log.h"

#include <gtest/gtest.h>

#include <functional>

#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/random_control.h"

using qlx::engine::RunLog;
namespace headless = qlx::platform::headless;
namespace platform = qlx::platform;

namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";
constexpr char kVictim[] = "C:\\Windows\\win.ini";
// The names a standard user can work out: the clock's (the headless clock stands at
// 2026-12-14 19:05:12) alone, and with the random part the source gives first.
constexpr char kClockName[] = "C:\\Windows\\Temp\\QLX4.0-20261214-190512.log";
constexpr char kFirstName[] = "C:\\Windows\\Temp\\QLX4.0-20261214-190512-00000000002a.log";
constexpr char kSecondName[] = "C:\\Windows\\Temp\\QLX4.0-20261214-190512-3f9c0a4b17d2.log";

using RunLogTest = qlx::testing::HeadlessMachineTest;

// The file system's listing without the line that names path.
std::string WithoutLine(const std::string& dump, const std::string& path) {
  const size_t at = dump.find(path);
  if (at == std::string::npos) return dump;
  const size_t start = dump.rfind('\n', at);
  const size_t end = dump.find('\n', at);
  return dump.substr(0, start == std::string::npos ? 0 : start) + (end == std::string::npos ? "" : dump.substr(end));
}

// Whatever someone put at a name the log could take beforehand (a file of theirs, a
// link to a system file, a link to nothing, a folder) is neither opened nor replaced:
// the log is made new under another random name and holds only its own lines.
TEST_F(RunLogTest, NothingPutAtItsNameBeforehandIsWrittenThrough) {
  const struct {
    const char* label;
    std::function<void(const std::string& name)> plant;
  } cases[] = {
      {"a file", [](const std::string& name) { headless::PutFile(name, "theirs"); }},
      {"a link to a system file",
       [](const std::string& name) { headless::MakeLink(name, kVictim, headless::LinkKind::File); }},
      {"a link to nothing",
       [](const std::string& name) { headless::MakeLink(name, "C:\\Windows\\gone.ini", headless::LinkKind::File); }},
      {"a folder", [](const std::string& name) { headless::MakeDirectories(name); }},
  };
  for (const auto& c : cases) {
    SetUp();
    headless::PutFile(kVictim, "[fonts]");
    for (const char* name : {kClockName, kFirstName}) c.plant(name);
    const std::string before = headless::DumpFileSystem();
    headless::QueueRandomNumbers({0x2a, 0x3f9c0a4b17d2});
    {
      RunLog log("QLX4.0");
      ASSERT_TRUE(log.writable()) << c.label;
      EXPECT_EQ(log.path(), kSecondName) << c.label;
      log.Write("step", "done");
    }
    EXPECT_EQ(platform::ReadFileBytes(kSecondName), std::string(kMark) + "19:05:12  step  =>  done\r\n") << c.label;
    EXPECT_EQ(WithoutLine(headless::DumpFileSystem(), kSecondName), before) << c.label;
  }
}

}  // namespace
