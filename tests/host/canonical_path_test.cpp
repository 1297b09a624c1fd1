#include <gtest/gtest.h>

#include "headless_machine_fixture.h"
#include "platform/canonical_path.h"
#include "platform/headless/canonical_path_control.h"
#include "platform/headless/file_system_control.h"

namespace {

namespace headless = qlx::platform::headless;
using qlx::platform::CanonicalPath;

class CanonicalPathTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::MakeDirectories("C:\\Users\\张工\\Documents");
    headless::SetShortName("C:\\Program Files (x86)", "PROGRA~2");
    headless::SetShortName("C:\\Users\\张工", "5F20~1");
    headless::SetShortName("C:\\Users\\张工\\Documents", "DOCUME~1");
    headless::SetMappedDrive('Y', "\\\\fileserver\\cad\\");
  }
};

}  // namespace

// Each spelling Windows reads as another place comes out as that place, a mapped drive
// as its share; what does not exist keeps its text below the longest part that does.
TEST_F(CanonicalPathTest, SpellsEachPlaceOneWay) {
  const struct {
    const char* path;
    const char* canonical;
  } cases[] = {
      {"C:\\Windows", "C:\\Windows"},
      {"C:\\Windows\\", "C:\\Windows"},
      {"C:\\Windows.", "C:\\Windows"},
      {"C:\\Windows . .", "C:\\Windows"},
      {"C:\\Windows.\\System32", "C:\\Windows\\System32"},
      {"C:\\Windows..\\System32", "C:\\Windows.\\System32"},  // one dot goes inside a path
      {"C:\\Windows \\System32", "C:\\Windows \\System32"},    // a blank stays there
      {"C:\\Windows.\\", "C:\\Windows"},
      {"c:/windows/system32", "C:\\Windows\\system32"},  // real names above the last level
      {"C:\\\\Windows\\\\System32", "C:\\Windows\\System32"},
      {"C:\\Program Files (x86)\\QLX\\..\\..\\Windows\\.\\System32", "C:\\Windows\\System32"},
      {"C:\\..\\..\\Windows", "C:\\Windows"},
      {"C:\\..", "C:\\"},
      {"C:\\", "C:\\"},
      {"\\\\?\\C:\\Windows", "C:\\Windows"},
      {"\\\\.\\C:\\Windows.", "C:\\Windows"},
      {"//?/C:/Windows", "C:\\Windows"},
      {"\\\\?\\UNC\\host\\C$\\Windows", "\\\\host\\C$\\Windows"},
      {"\\\\host\\share\\a\\..\\..\\..\\b.", "\\\\host\\share\\b"},
      {"\\\\host\\share", "\\\\host\\share"},
      {"C:\\PROGRA~2", "C:\\Program Files (x86)"},
      {"C:\\progra~2\\QLX\\QLX4.0", "C:\\Program Files (x86)\\QLX\\QLX4.0"},
      {"C:\\Users\\5F20~1\\DOCUME~1\\图纸.", "C:\\Users\\张工\\Documents\\图纸"},
      {"C:\\Users\\5F20~1\\PROGRA~2", "C:\\Users\\张工\\PROGRA~2"},  // a short name of another folder
      {"D:\\PROGRA~2", "D:\\PROGRA~2"},                                  // no drive D
      {"y:\\QLX\\..\\图纸.", "\\\\fileserver\\cad\\图纸"},                  // a mapped drive's share
      {"\\\\?\\Y:\\", "\\\\fileserver\\cad"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanonicalPath(c.path).value_or("(none)"), c.canonical) << c.path;
  }
}

// A path that names no place by itself has no canonical form.
TEST_F(CanonicalPathTest, NoFormForPathsThatAreNotFull) {
  for (const char* path : {"", "Windows", "C:", "C:Windows", "\\Windows", "\\\\host", "\\\\host\\", "\\\\\\share",
                           "\\\\?\\Volume{0e3a}\\Windows", "\\\\.\\PhysicalDrive0", "\\\\?\\"}) {
    EXPECT_FALSE(CanonicalPath(path)) << path;
  }
}

// A link above the last level leads to where the place really is; the last level stays
// as named, so a link there is judged (and removed) as the link itself.
TEST_F(CanonicalPathTest, FollowsLinksAboveTheLastLevelOnly) {
  headless::MakeLink("C:\\Documents and Settings", "C:\\Users", headless::LinkKind::Directory);
  headless::MakeLink("C:\\Qlx\\图纸", "C:\\Users\\张工", headless::LinkKind::Directory);
  EXPECT_EQ(CanonicalPath("C:\\Documents and Settings\\张工\\Documents").value_or("(none)"),
            "C:\\Users\\张工\\Documents");
  EXPECT_EQ(CanonicalPath("C:\\Documents and Settings\\张工").value_or("(none)"), "C:\\Users\\张工");
  EXPECT_EQ(CanonicalPath("C:\\Qlx\\图纸").value_or("(none)"), "C:\\Qlx\\图纸");
}
