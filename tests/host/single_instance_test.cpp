#include <gtest/gtest.h>

#include "platform/single_instance.h"

using qlx::platform::SingleInstance;

// The second holder of a name sees the first; the name is free again once both end,
// and names differing only in letter case are the same marker.
TEST(SingleInstance, SecondCopySeesFirst) {
  {
    SingleInstance first("QlxInstaller.exe");
    EXPECT_FALSE(first.AnotherCopyRunning());
    SingleInstance second("QLXINSTALLER.EXE");
    EXPECT_TRUE(second.AnotherCopyRunning());
    SingleInstance other("Uninstall.exe");
    EXPECT_FALSE(other.AnotherCopyRunning());
  }
  SingleInstance again("QlxInstaller.exe");
  EXPECT_FALSE(again.AnotherCopyRunning());
}
