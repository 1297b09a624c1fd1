#include "engine/session_log.h"

#include <gtest/gtest.h>

#include <functional>

#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"

using qlx::engine::RunLog;
using qlx::engine::SessionLog;
namespace headless = qlx::platform::headless;
namespace platform = qlx::platform;

namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";
constexpr char kChosen[] = "C:\\Users\\Public\\deploy.log";
constexpr char kVictim[] = "C:\\Windows\\win.ini";

using SessionLogTest = qlx::testing::HeadlessMachineTest;

// /LOG names a file: an earlier plain file there is replaced by a new log, never added
// to; a link or a folder at that name is left as it was (the link's target above all),
// and so is a name that cannot be made: the log then goes to the temporary folder and
// its first line says why.
TEST_F(SessionLogTest, ChosenPathGetsANewFileAndNeverFollowsALink) {
  const struct {
    const char* label;
    std::function<void()> plant;
    bool atChosenPath;
  } cases[] = {
      {"nothing there", [] {}, true},
      {"an earlier log", [] { headless::PutFile(kChosen, std::string(kMark) + "old lines\r\n"); }, true},
      {"a link to a system file", [] { headless::MakeLink(kChosen, kVictim, headless::LinkKind::File); }, false},
      {"a link to a folder",
       [] { headless::MakeLink(kChosen, "C:\\Windows\\System32", headless::LinkKind::Directory); }, false},
      {"a folder", [] { headless::MakeDirectories(kChosen); }, false},
  };
  for (const auto& c : cases) {
    SetUp();
    headless::PutFile(kVictim, "[fonts]");
    c.plant();
    const bool wasLink = platform::IsLink(kChosen);
    SessionLog session;
    session.ChoosePath(kChosen);
    RunLog& log = session.Open("QLX4.0");
    log.Write("step", "done");
    const std::string text = platform::ReadFileBytes(log.path()).value_or("");
    EXPECT_EQ(platform::ReadFileBytes(kVictim), "[fonts]") << c.label;
    EXPECT_EQ(platform::IsLink(kChosen), wasLink) << c.label;
    if (c.atChosenPath) {
      EXPECT_EQ(log.path(), kChosen) << c.label;
      EXPECT_EQ(text, std::string(kMark) + "19:05:12  step  =>  done\r\n") << c.label;
    } else {
      EXPECT_EQ(log.path().rfind("C:\\Windows\\Temp\\QLX4.0-20261214-190512-", 0), 0u) << c.label << " " << log.path();
      EXPECT_EQ(text.rfind(std::string(kMark) + "19:05:12  命令行参数 /LOG：日志文件‘" + kChosen + "’无法新建", 0), 0u)
          << c.label << "\n" << text;
      EXPECT_NE(text.find("19:05:12  step  =>  done\r\n"), std::string::npos) << c.label;
    }
  }
}

}  // namespace
