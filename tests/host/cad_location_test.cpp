#include <gtest/gtest.h>

#include "config/cad_location.h"
#include "foundation/registry_ops.h"
#include "config_fixture.h"

using qlx::testing::PutRegString;
using namespace qlx;
using platform::RegView;
using qlx::testing::ConfigFixture;

namespace {

const std::string kAcadKey = "SOFTWARE\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804";

class CadLocationTest : public ConfigFixture {
 protected:
  std::string Locate(const std::string& view, const std::string& platformSystem) {
    return ReadCadLocation(CadLocationEntry{kAcadKey, "AcadLocation", ViewFromText(view)}, platformSystem);
  }
};

}  // namespace

// Four fields under exactly "HKEY_LOCAL_MACHINE" make an entry; key and view are expanded.
TEST(ParseCadLocationEntry, AcceptsOnlyFourFieldsUnderLocalMachine) {
  MacroValues macros;
  macros.registryKeyText = "R22.0\\ACAD-1001:804";
  macros.platformSystem = "Win64";
  const std::optional<CadLocationEntry> entry = ParseCadLocationEntry(
      "HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|$(ModPlfSys)|$(ModPlfSys)", macros);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->keyPath, kAcadKey);
  EXPECT_EQ(entry->valueName, "$(ModPlfSys)");
  EXPECT_EQ(entry->view, RegView::Explicit64);
  for (const char* malformed : {"HKEY_USERS|k|v|Win64", "hkey_local_machine|k|v|Win64", "HKEY_LOCAL_MACHINE|k|v",
                                "HKEY_LOCAL_MACHINE|k|v|Win64|x", ""}) {
    EXPECT_FALSE(ParseCadLocationEntry(malformed, macros)) << malformed;
  }
}

// The location is read in the view the entry names and cut at its first NUL.
TEST_F(CadLocationTest, ReadsTheNamedViewAndCutsAtNul) {
  PutRegString(platform::RegRoot::LocalMachine, kAcadKey, "AcadLocation", "C:\\CAD 64", RegView::Explicit64);
  PutRegString(platform::RegRoot::LocalMachine, kAcadKey, "AcadLocation", std::string("C:\\CAD 32\\\0junk", 15),
               RegView::Explicit32);
  EXPECT_EQ(Locate("Win64", "Win64"), "C:\\CAD 64");
  EXPECT_EQ(Locate("Win32", "Win32"), "C:\\CAD 32\\");
}

// On 32-bit Windows a 64-bit AutoCAD is never found, whatever the registry holds.
TEST_F(CadLocationTest, NoWin64AutocadOn32BitWindows) {
  platform::headless::SetMachineIs64Bit(false);
  SetWindows64Flag(false);
  PutRegString(platform::RegRoot::LocalMachine, kAcadKey, "AcadLocation", "C:\\CAD", RegView::Default);
  EXPECT_EQ(Locate("Win64", "Win64"), "");
  EXPECT_EQ(Locate("Win64", "Win32"), "C:\\CAD");
}
