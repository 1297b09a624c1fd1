#pragma once
#include <gtest/gtest.h>

#include "platform/headless/ui_control.h"
#include "platform/ui.h"

namespace qlx::platform {

// A fresh headless environment and one visible page window of the wizard's size.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ResetUi();
    page.Show();
  }

  Window page{"Form1", {7425, 5430}};
};

}  // namespace qlx::platform
