#include <gtest/gtest.h>

#include <chrono>

#include "build_paths.h"
#include "foundation/com_error.h"
#include "foundation/register_server.h"
#include "foundation/registry_ops.h"
#include "platform/text.h"
#include "samples/xpbutton/xpbutton_class.h"

using namespace qlx;
using wine_test::BuildFolderFile;

namespace {

std::string Narrow(const wchar_t* text) {
  return platform::Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text)));
}

std::string Fixture(const std::string& name) { return BuildFolderFile("tests/wine/fixtures/" + name); }

int32_t RegisterFile(const std::string& path) {
  CRegisterServer server;
  server.SetFileName(path);
  return server.Register();
}

int32_t UnregisterFile(const std::string& path) {
  CRegisterServer server;
  server.SetFileName(path);
  return server.Unregister();
}

// The control is a 64-bit library, so it registers in the 64-bit view.
std::string ClassesText(const std::string& key, const std::string& valueName = "") {
  SetWindows64Flag(true);
  return GetStringValue(RegRoot::ClassesRoot, key, valueName, "Win64");
}

}  // namespace

// The sample control registers its class (4) and unregisters it again (5).
TEST(WineRegisterServer, SampleControlRoundTrip) {
  const std::string control = BuildFolderFile("samples/xpbutton.ocx");
  const std::string classKey = "CLSID\\" + Narrow(xpbutton::kClassId);
  const std::string progId = Narrow(xpbutton::kProgId);

  ASSERT_EQ(RegisterFile(control), kRegistered);
  EXPECT_TRUE(platform::EqualsIgnoreCase(ClassesText(classKey + "\\InprocServer32"), control));
  EXPECT_EQ(ClassesText(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(ClassesText(classKey + "\\ProgID"), progId);
  EXPECT_EQ(ClassesText(progId + "\\CLSID"), Narrow(xpbutton::kClassId));

  EXPECT_EQ(UnregisterFile(control), kUnregistered);
  EXPECT_EQ(ClassesText(classKey + "\\InprocServer32"), "");
  EXPECT_EQ(ClassesText(progId + "\\CLSID"), "");
}

// Files that cannot be loaded (a name without its folder among them: it would be
// searched for), libraries without the entry point and entry points that fail each
// give their code.
TEST(WineRegisterServer, FailureCodes) {
  const struct {
    std::string path;
    int32_t registerResult;
    int32_t unregisterResult;
  } cases[] = {
      {Fixture("no_such_file.ocx"), kRegisterNotLoaded, kRegisterNotLoaded},
      {BuildFolderFile("CMakeCache.txt"), kRegisterNotLoaded, kRegisterNotLoaded},  // not a library
      {Fixture("no_entry_point.dll"), kRegisterNoEntryPoint, kRegisterNoEntryPoint},
      {"kernel32.dll", kRegisterNotLoaded, kRegisterNotLoaded},
      {Fixture("failing_entry_point.dll"), kRegisterFailed, kUnregisterFailed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegisterFile(c.path), c.registerResult) << c.path;
    EXPECT_EQ(UnregisterFile(c.path), c.unregisterResult) << c.path;
  }
}

// An entry point that blocks gives 3 after the 10 seconds, and the caller goes on.
TEST(WineRegisterServer, BlockingEntryPointTimesOut) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RegisterFile(Fixture("blocking_entry_point.dll")), kRegisterTimedOut);
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_GE(waited.count(), 9900);
  EXPECT_LT(waited.count(), 12000);
}

// Raised errors name the running program as their source.
TEST(WineRegisterServer, ErrorSourceNamesProgram) {
  CRegisterServer server;
  try {
    server.SetFileName("");
    FAIL() << "no error raised";
  } catch (const ComError& error) {
    EXPECT_EQ(error.source(), "qlx_wine_unit_tests.CRegisterServer");
  }
}
