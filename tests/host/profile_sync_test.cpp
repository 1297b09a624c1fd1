#include <gtest/gtest.h>

#include "engine/profile_sync.h"
#include "foundation/registry_ops.h"
#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/system_info_control.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using platform::RegRoot;
using platform::RegView;

namespace {

class ProfileSyncTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::SetTemporaryFolder("C:\\Temp");
    headless::MakeDirectories("C:\\Temp");
  }

  static std::string OnlyLog() {
    const auto entries = platform::ListDirectory("C:\\Temp");
    if (!entries || entries->size() != 1) return "";
    return platform::ReadFileBytes("C:\\Temp\\" + entries->front().name).value_or("");
  }
};

// A command line that is not the Run value's, or a product that is not recorded, is a
// failure with a short log of its own and nothing changed.
TEST_F(ProfileSyncTest, FailuresAreLogged) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* logged;
  } cases[] = {
      {"no switch", {}, "read the command line  =>  failed"},
      {"a key outside SOFTWARE", {"/KEY", "SYSTEM\\x"}, "read the command line  =>  failed"},
      {"an empty level", {"/KEY", "SOFTWARE\\\\x"}, "read the command line  =>  failed"},
      {"not recorded", {"/key", "SOFTWARE\\青龙系列\\QLX"}, "the product is not recorded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EXPECT_EQ(engine::RunProfileSync(c.arguments, "QLX4.0ProfileSync"), 1);
    EXPECT_NE(OnlyLog().find(c.logged), std::string::npos) << OnlyLog();
  }
}

// A recorded product with nothing to add leaves no log.
TEST_F(ProfileSyncTest, NothingToAddLeavesNoLog) {
  CreateKey(RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", RegView::Explicit32);
  EXPECT_EQ(engine::RunProfileSync({"/KEY", "SOFTWARE\\青龙系列\\QLX"}, "QLX4.0ProfileSync"), 0);
  EXPECT_TRUE(platform::ListDirectory("C:\\Temp")->empty());
}

}  // namespace
