#include <gtest/gtest.h>

#include "foundation/com_error.h"
#include "foundation/register_server.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/library_control.h"
#include "headless_machine_fixture.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using headless::FakeExport;

namespace {

constexpr const char* kControl = "C:\\Windows\\system32\\xpbutton.ocx";

using RegisterServerTest = qlx::testing::HeadlessMachineTest;

}  // namespace

// Each outcome of loading and running the entry point maps to its result code, and
// the library stays loaded only while a timed-out entry point may still run in it.
TEST_F(RegisterServerTest, ResultCodes) {
  const struct {
    const char* label;
    std::map<std::string, FakeExport> exports;  // absent: no such file
    bool fileExists;
    int32_t registerResult;
    int32_t unregisterResult;
    int loadedAfterEach;
  } cases[] = {
      {"succeeds", {{"DllRegisterServer", FakeExport::Succeeds}, {"DllUnregisterServer", FakeExport::Succeeds}},
       true, kRegistered, kUnregistered, 0},
      {"fails", {{"DllRegisterServer", FakeExport::Fails}, {"DllUnregisterServer", FakeExport::Fails}},
       true, kRegisterFailed, kUnregisterFailed, 0},
      {"blocks", {{"DllRegisterServer", FakeExport::Blocks}, {"DllUnregisterServer", FakeExport::Blocks}},
       true, kRegisterTimedOut, kUnregisterTimedOut, 1},
      {"no entry points", {{"DllGetClassObject", FakeExport::Succeeds}}, true, kRegisterNoEntryPoint,
       kRegisterNoEntryPoint, 0},
      {"missing file", {}, false, kRegisterNotLoaded, kRegisterNotLoaded, 0},
  };
  for (const auto& c : cases) {
    headless::ResetLibraries();
    if (c.fileExists) headless::AddFakeLibrary(kControl, c.exports);
    CRegisterServer server;
    server.SetFileName(kControl);
    EXPECT_EQ(server.Register(), c.registerResult) << c.label;
    EXPECT_EQ(headless::LoadedCount(kControl), c.loadedAfterEach) << c.label;
    EXPECT_EQ(server.Unregister(), c.unregisterResult) << c.label;
    EXPECT_EQ(headless::LoadedCount(kControl), 2 * c.loadedAfterEach) << c.label;
  }
}

// Register runs only DllRegisterServer, Unregister only DllUnregisterServer, each with 10 s.
TEST_F(RegisterServerTest, RunsMatchingEntryPointWithTenSeconds) {
  headless::AddFakeLibrary(kControl,
                           {{"DllRegisterServer", FakeExport::Succeeds}, {"DllUnregisterServer", FakeExport::Succeeds}});
  CRegisterServer server;
  server.SetFileName(kControl);
  server.Register();
  EXPECT_EQ(headless::RunCount(kControl, "DllRegisterServer"), 1);
  EXPECT_EQ(headless::RunCount(kControl, "DllUnregisterServer"), 0);
  EXPECT_EQ(headless::LastWorkerTimeout(), std::chrono::milliseconds(10000));
  server.Unregister();
  EXPECT_EQ(headless::RunCount(kControl, "DllRegisterServer"), 1);
  EXPECT_EQ(headless::RunCount(kControl, "DllUnregisterServer"), 1);
}

// Without a file name, or without a worker thread, the result is 0 and nothing stays loaded.
TEST_F(RegisterServerTest, NotStarted) {
  CRegisterServer unnamed;
  EXPECT_EQ(unnamed.Register(), kRegisterNotStarted);
  EXPECT_EQ(unnamed.Unregister(), kRegisterNotStarted);

  headless::AddFakeLibrary(kControl, {{"DllRegisterServer", FakeExport::Succeeds}});
  headless::SetWorkerThreadsStart(false);
  CRegisterServer server;
  server.SetFileName(kControl);
  EXPECT_EQ(server.Register(), kRegisterNotStarted);
  EXPECT_EQ(headless::LoadedCount(kControl), 0);
}

// An empty file name is refused with the raised error and the stored name is kept.
TEST_F(RegisterServerTest, EmptyFileNameRaisesAndKeepsName) {
  CRegisterServer server;
  server.SetFileName(kControl);
  try {
    server.SetFileName("");
    FAIL() << "no error raised";
  } catch (const ComError& error) {
    EXPECT_EQ(error.number(), 0x8004463Du);
    EXPECT_EQ(error.number(), kObjectErrorBase + 17981);
    EXPECT_EQ(error.description(), "Invalid file name");
  }
  EXPECT_EQ(server.FileName(), kControl);
}

// The error source is the program's file name without its extension + ".CRegisterServer".
TEST_F(RegisterServerTest, ErrorSourceNamesProgram) {
  const struct {
    const char* programPath;
    const char* source;
  } cases[] = {
      {"C:\\Setup\\QlxInstaller.exe", "QlxInstaller.CRegisterServer"},
      {"C:\\Windows\\system32\\Qlx.Tools1.0Uninstall.exe", "Qlx.Tools1.0Uninstall.CRegisterServer"},
      {"C:\\Setup\\NoExtension", "NoExtension.CRegisterServer"},
  };
  for (const auto& c : cases) {
    headless::SetProgramFilePath(c.programPath);
    CRegisterServer server;
    try {
      server.SetFileName("");
      ADD_FAILURE() << "no error raised";
    } catch (const ComError& error) {
      EXPECT_EQ(error.source(), c.source);
    }
  }
}

// An unexpected failure underneath becomes the component failure error.
TEST_F(RegisterServerTest, UnexpectedFailureRaisesComponentFailure) {
  headless::AddFakeLibrary(kControl, {{"DllRegisterServer", FakeExport::Throws}});
  CRegisterServer server;
  server.SetFileName(kControl);
  try {
    server.Register();
    FAIL() << "no error raised";
  } catch (const ComError& error) {
    EXPECT_EQ(error.number(), 0x8004463Eu);
    EXPECT_EQ(error.description(), "CRegisterServer component failure");
  }
}
