#pragma once
// Test set-up of registry data exactly as Windows stores it, below the operations
// under test.
#include <gtest/gtest.h>

#include <string>

#include "platform/registry.h"
#include "platform/text.h"

namespace qlx::testing {

// A REG_SZ value as Windows stores it (UTF-16LE with its NUL), the key created as
// needed; text may hold NUL characters of its own.
inline void PutRegString(platform::RegRoot root, const std::string& key, const std::string& name,
                         const std::string& text, platform::RegView view) {
  const platform::RegKey opened = platform::CreateRegKey(root, key, view);
  ASSERT_TRUE(opened) << key;
  const std::string bytes = platform::Utf16LeBytes(platform::Utf8ToUtf16(text) + u'\0');
  const platform::RegValue value{platform::kRegSz, {bytes.begin(), bytes.end()}};
  ASSERT_TRUE(platform::SetRegValue(opened, name, value));
}

}  // namespace qlx::testing
