#pragma once
#include <gtest/gtest.h>

#include "platform/headless/ui_control.h"
#include "platform/ui.h"
#include "headless_machine_fixture.h"

namespace qlx::platform {

// A fresh headless environment and one visible page window of the wizard's size.
class UiTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    page.Show();
  }

  Window page{"Form1", {7425, 5430}};
};

}  // namespace qlx::platform
