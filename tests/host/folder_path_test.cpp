#include <gtest/gtest.h>

#include "plans/folder_path.h"

using namespace qlx::installer;

// Slashes turn into backslashes, runs collapse, one leading backslash goes (a UNC
// path keeps one of its two).
TEST(FolderPath, Normalizes) {
  const struct { const char* in; const char* out; } cases[] = {
      {"C://X\\\\\\\\Y\\S\\QLX4.0", "C:\\X\\Y\\S\\QLX4.0"},
      {"\\\\server\\share\\S", "\\server\\share\\S"},
      {"D:\\\\S\\QLX4.0", "D:\\S\\QLX4.0"},
      {"", ""},
      {"/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeFolderPath(c.in), c.out) << c.in;
}
