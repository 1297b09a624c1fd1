#include <gtest/gtest.h>

#include "config/autocad_host.h"

using namespace qlx::autocad;

// The 2000i layout is chosen by the last four characters "200i", exact case.
TEST(AutocadHost, Recognises2000iByItsLastFourCharacters) {
  struct Case { const char* name; bool is2000i; };
  const Case cases[] = {{"AutoCAD200i", true}, {"AutoCAD 200i", true}, {"200i", true},
                        {"AutoCAD200I", false}, {"AutoCAD2000", false}, {"00i", false},
                        {"AutoCAD200i中文版", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(Is2000iPlatform(c.name), c.is2000i) << c.name;
}

// The 2000i keys hang below the release key; REGPATH names HKLM after two backslashes.
TEST(AutocadHost, Startup2000iKeysBelowTheReleaseKey) {
  const Startup2000iKeys keys = Startup2000iKeysFor("Software\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804", "QLX");
  EXPECT_EQ(keys.applicationKey, "Software\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804\\Applications\\QLX");
  EXPECT_EQ(keys.regPath, "\\\\HKEY_LOCAL_MACHINE\\Software\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804\\AutodeskApps\\QLX");
  EXPECT_EQ(keys.loaderKey, "Software\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804\\AutodeskApps\\QLX\\Loader");
  EXPECT_EQ(keys.nameKey, "Software\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804\\AutodeskApps\\QLX\\Name");
}
