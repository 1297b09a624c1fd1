// Names compared as the file system compares them, by the stand-in's table on the host
// and by Windows' own comparison under Wine: both must agree.
#include <gtest/gtest.h>

#include "platform/file_name_case.h"

using qlx::platform::SameFileName;

// Letter case of every alphabet is ignored, one code unit against one: a letter that
// becomes two in upper case ("ß") is no other spelling.
TEST(FileNameCaseConformance, IgnoresCaseOfEveryAlphabet) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"C:\\Windows", "c:\\WINDOWS", true},
      {"Документы", "документы", true},
      {"ΑΡΧΕΙΑ", "αρχεια", true},
      {"Ÿçàéî", "ÿÇÀÉÎ", true},
      {"ＱＬＸ", "ｑｌｘ", true},
      {"青龙系列", "青龙系列", true},
      {"straße", "STRASSE", false},
      {"Документы", "Документ", false},
      {"青龙", "青虎", false},
      {"a", "b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameFileName(c.a, c.b), c.same) << c.a << " / " << c.b;
}
