#pragma once
// The base of every fixture that uses the headless machine: a fresh machine before
// each test and again after it, so no test sees what another left behind.
#include <gtest/gtest.h>

#include "platform/headless/machine_control.h"

namespace qlx::testing {

class HeadlessMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::headless::ResetMachine(); }
  void TearDown() override { platform::headless::ResetMachine(); }
};

}  // namespace qlx::testing
