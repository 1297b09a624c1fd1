#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/describe.h"
#include "engine/runner.h"
#include "foundation/file_type.h"
#include "foundation/registry_ops.h"
#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/canonical_path_control.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/library_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"
#include "platform/shell.h"
#include "platform/exit_code.h"
#include "platform/system_error.h"
#include "wizard/program_texts.h"
#include "wizard/unattended_run.h"

using namespace qlx::engine;
namespace headless = qlx::platform::headless;
using qlx::platform::RegView;

namespace {

// What a run showed on the page, one line per call.
class RecordingSink : public ProgressSink {
 public:
  void SetProgress(int value) override { events.push_back("progress " + std::to_string(value)); }
  void SetHeading(const std::string& text) override { events.push_back("heading " + text); }
  void SetStatus(const std::string& text) override { events.push_back("status " + text); }
  void SetAnimation(bool running) override { events.push_back(running ? "animation on" : "animation off"); }
  void Yield() override { ++yields; }
  void ShowNotice(const std::string& text) override { notices.push_back(text); }

  std::vector<std::string> events;
  std::vector<std::string> notices;
  int yields = 0;
};

constexpr char kSource[] = "C:\\Setup\\Payload";
constexpr char kTarget[] = "D:\\QLX\\QLX4.0";

Step Do(Action action) { return Step{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::move(action), false, std::nullopt, {}}; }

class RunnerTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::AddDrive('D', 1u << 30);
    qlx::SetWindows64Flag(true);
    headless::PutFile(std::string(kSource) + "\\a.dll", "aaaa");
    headless::PutFile(std::string(kSource) + "\\sub\\b.txt", "bb");
  }

  // Runs plan with a log and gives the log's lines after its byte-order mark.
  RunOutcome Run(const Plan& plan) {
    RunLog log("QLX4.0");
    const RunOutcome outcome = RunPlan(plan, sink, &log);
    logText = qlx::platform::ReadFileBytes(log.path()).value_or("");
    return outcome;
  }

  RecordingSink sink;
  std::string logText;
};

std::string ErrorText(uint32_t code) { return qlx::platform::SystemErrorText(code); }

}  // namespace

// The page gets heading, status, progress and animation before the action; a step
// that says so yields after it; a folder copy yields after each file; the log holds one
// line per acting step.
TEST_F(RunnerTest, ShowsEachStepAndLogsIt) {
  const Plan plan = {
      Step{10, "heading", "正在复制公共文件...", true, std::monostate{}, true, std::nullopt, {}},
      Step{20, std::nullopt, std::nullopt, std::nullopt, CopyFolderContents{kSource, kTarget}, false, std::nullopt, {}},
  };
  headless::MakeDirectories("D:\\QLX");
  const RunOutcome outcome = Run(plan);
  EXPECT_TRUE(outcome.completed) << outcome.failure;
  EXPECT_TRUE(outcome.unfinished.empty());
  EXPECT_EQ(sink.events, (std::vector<std::string>{"heading heading", "status 正在复制公共文件...", "progress 10",
                                                   "animation on", "progress 20"}));
  EXPECT_EQ(sink.yields, 1 + 2);
  EXPECT_EQ(qlx::platform::ReadFileBytes(std::string(kTarget) + "\\sub\\b.txt"), "bb");
  EXPECT_EQ(logText, "\xEF\xBB\xBF" "19:05:12  copy folder contents C:\\Setup\\Payload -> D:\\QLX\\QLX4.0  =>  done\r\n");
}

// Ignored failures: the run completes, the places that were not copied are named for
// the final notice, and the log carries Windows' reason.
TEST_F(RunnerTest, IgnoredCopyFailuresAreGatheredAndLogged) {
  const struct {
    const char* label;
    std::function<void()> fault;
    Action action;
    std::vector<std::string> unfinished;
    uint32_t error;
  } cases[] = {
      {"copy denied", [] { headless::InjectFileFault("D:\\QLX\\a.dll", headless::FileFault::AccessDenied); },
       CopyFile{std::string(kSource) + "\\a.dll", "D:\\QLX\\a.dll"}, {"D:\\QLX\\a.dll"}, 5},
      {"file in use", [] { headless::InjectFileFault("D:\\QLX\\a.dll", headless::FileFault::InUse); },
       CopyCommonItem{std::string(kSource) + "\\a.dll", "D:\\QLX\\a.dll"}, {"D:\\QLX\\a.dll"}, 32},
      {"disk full", [] { headless::SetFreeBytes('D', 0); }, CopyCommonItem{kSource, "D:\\QLX"},
       {"D:\\QLX\\a.dll", "D:\\QLX\\sub\\b.txt"}, 112},
  };
  for (const auto& c : cases) {
    SetUp();
    headless::MakeDirectories("D:\\QLX");
    headless::PutFile("D:\\QLX\\a.dll", "old");
    c.fault();
    sink = RecordingSink{};
    const RunOutcome outcome = Run({Do(c.action)});
    EXPECT_TRUE(outcome.completed) << c.label;
    EXPECT_EQ(outcome.unfinished, c.unfinished) << c.label;
    EXPECT_NE(logText.find("failed, ignored"), std::string::npos) << c.label << logText;
    EXPECT_NE(logText.find(ErrorText(c.error)), std::string::npos) << c.label << logText;
    EXPECT_NE(headless::DumpFileSystem().find("D:\\QLX\\a.dll (3 bytes)"), std::string::npos) << c.label;
  }
}

// A single-file step (the uninstaller, the control, a common file) never writes through
// a link someone put at its destination: the place is named and the target stays.
TEST_F(RunnerTest, SingleFileCopyNeverWritesThroughALink) {
  headless::PutFile("C:\\Windows\\win.ini", "[fonts]");
  ASSERT_TRUE(headless::MakeLink("D:\\QLX\\a.dll", "C:\\Windows\\win.ini", headless::LinkKind::File));
  const RunOutcome outcome = Run({Do(CopyFile{std::string(kSource) + "\\a.dll", "D:\\QLX\\a.dll"})});
  EXPECT_TRUE(outcome.completed) << outcome.failure;
  EXPECT_EQ(outcome.unfinished, std::vector<std::string>{"D:\\QLX\\a.dll"});
  EXPECT_NE(logText.find("failed, ignored: a link, not followed"), std::string::npos) << logText;
  EXPECT_EQ(qlx::platform::ReadFileBytes("C:\\Windows\\win.ini"), "[fonts]");
}

// A payload copied only in part never passes as done: a source folder that cannot be
// listed and a link in the source (here a loop back to the payload, which would copy for
// ever if followed) are each one entry of the notice and one log line; the rest is copied.
TEST_F(RunnerTest, PartialCopyIsNamedPlaceByPlace) {
  const struct {
    const char* label;
    std::function<void()> fault;
    std::string missing;
    std::string reason;
  } cases[] = {
      {"unlistable source folder",
       [] { headless::InjectFileFault(std::string(kSource) + "\\sub", headless::FileFault::AccessDenied); },
       std::string(kTarget) + "\\sub", ErrorText(5)},
      {"looped junction",
       [] { headless::MakeLink(std::string(kSource) + "\\sub\\loop", kSource, headless::LinkKind::Directory); },
       std::string(kTarget) + "\\sub\\loop", "a link, not followed"},
  };
  for (const auto& c : cases) {
    SetUp();
    c.fault();
    headless::MakeDirectories("D:\\QLX");
    const RunOutcome outcome = Run({Do(CopyFolderContents{kSource, kTarget})});
    EXPECT_TRUE(outcome.completed) << c.label;
    EXPECT_EQ(outcome.unfinished, std::vector<std::string>{c.missing}) << c.label;
    EXPECT_NE(logText.find("  =>  failed, ignored: 1 not copied\r\n"), std::string::npos) << c.label << logText;
    EXPECT_NE(logText.find("  not copied " + c.missing + "  =>  " + c.reason + "\r\n"), std::string::npos)
        << c.label << logText;
    EXPECT_EQ(qlx::platform::ReadFileBytes(std::string(kTarget) + "\\a.dll"), "aaaa") << c.label;
  }
}

// Files are copied two at a time, yet the run reads as one file at a time: each file's
// failure in the listing's order, between the folder failures around it, and one yield
// per file after it.
TEST_F(RunnerTest, FolderCopyReportsFilesInListingOrder) {
  for (const char* name : {"1.dat", "2.dat", "3.dat", "4.dat", "5.dat"})
    headless::PutFile(std::string(kSource) + "\\" + name, name);
  headless::MakeLink(std::string(kSource) + "\\3link", "C:\\Setup", headless::LinkKind::Directory);
  headless::MakeDirectories(kTarget);
  headless::PutFile(std::string(kTarget) + "\\4.dat", "old");
  for (const char* denied : {"1.dat", "2.dat", "4.dat", "a.dll", "sub\\b.txt"})
    headless::InjectFileFault(std::string(kTarget) + "\\" + denied, headless::FileFault::AccessDenied);
  const RunOutcome outcome = Run({Do(CopyFolderContents{kSource, kTarget})});
  const std::string target = std::string(kTarget) + "\\";
  const std::vector<std::string> inOrder = {target + "1.dat", target + "2.dat", target + "3link", target + "4.dat", target + "a.dll",
                                            target + "sub\\b.txt"};
  EXPECT_EQ(outcome.unfinished, inOrder);
  size_t at = 0;
  for (const std::string& place : inOrder) {
    const size_t line = logText.find("  not copied " + place + "  =>  ", at);
    ASSERT_NE(line, std::string::npos) << place << "\n" << logText;
    at = line;
  }
  EXPECT_EQ(sink.yields, 7);
  EXPECT_EQ(qlx::platform::ReadFileBytes(target + "5.dat"), "5.dat");
}

// Something that ends the run during a folder copy (here the page's yield after the
// third file fails) leaves the destination as one file at a time would: the fourth
// file, copied beside the third, is taken back, and a file it was to replace stays.
TEST_F(RunnerTest, RunEndingInAFolderCopyLeavesWhatOneFileAtATimeWould) {
  class FailingSink : public RecordingSink {
   public:
    explicit FailingSink(int failAt) : failAt_(failAt) {}
    void Yield() override {
      if (++yields == failAt_) throw std::runtime_error("the page is gone");
    }

   private:
    int failAt_;
  };
  const struct {
    const char* label;
    int failAt;
    bool fourthThere;
    std::string copied;  // the destination's files afterwards, in order
  } cases[] = {
      {"first of two", 3, false, "1.dat 2.dat 3.dat"},
      {"first of two, replacing", 3, true, "1.dat 2.dat 3.dat 4.dat(old)"},
      {"second of two", 4, false, "1.dat 2.dat 3.dat 4.dat"},
  };
  for (const auto& c : cases) {
    SetUp();
    for (const char* name : {"1.dat", "2.dat", "3.dat", "4.dat", "5.dat"})
      headless::PutFile(std::string(kSource) + "\\" + name, name);
    headless::MakeDirectories(kTarget);
    if (c.fourthThere) headless::PutFile(std::string(kTarget) + "\\4.dat", "old");
    FailingSink failing(c.failAt);
    RunLog log("QLX4.0");
    const RunOutcome outcome = RunPlan({Do(CopyFolderContents{kSource, kTarget})}, failing, &log);
    EXPECT_FALSE(outcome.completed) << c.label;
    EXPECT_EQ(outcome.failure, "the page is gone") << c.label;
    EXPECT_NE(qlx::platform::ReadFileBytes(log.path()).value_or("").find("run ended: the page is gone"),
              std::string::npos)
        << c.label;
    std::string copied;
    for (const auto& entry : qlx::platform::ListDirectory(kTarget).value_or(std::vector<qlx::platform::DirEntry>{})) {
      const std::string bytes = qlx::platform::ReadFileBytes(std::string(kTarget) + "\\" + entry.name).value_or("");
      copied += (copied.empty() ? "" : " ") + entry.name + (bytes == entry.name ? "" : "(" + bytes + ")");
    }
    EXPECT_EQ(copied, c.copied) << c.label;
  }
}

// A registry write that cannot reach its key is ignored and logged as failed, with the
// reason Windows gives: a key that could not be made is not there to write into.
TEST_F(RunnerTest, DeniedKeyIsIgnored) {
  headless::DenyRegistryAccess(RegRoot::LocalMachine, "SOFTWARE\\QLX", RegView::Explicit32, headless::RegDenial::All);
  const RunOutcome outcome = Run({Do(CreateKey{RegRoot::LocalMachine, "SOFTWARE\\QLX\\QLX", RegView::Explicit32}),
                                  Do(WriteString{RegRoot::LocalMachine, "SOFTWARE\\QLX\\QLX", "Version", "4.0", RegView::Explicit32}),
                                  Do(WriteString{RegRoot::LocalMachine, "SOFTWARE\\Other", "Version", "4.0", RegView::Explicit32})});
  EXPECT_TRUE(outcome.completed);
  EXPECT_NE(logText.find("create key HKEY_LOCAL_MACHINE\\SOFTWARE\\QLX\\QLX (Win32)  =>  failed, ignored: " + ErrorText(5)),
            std::string::npos) << logText;
  EXPECT_NE(logText.find("QLX\\QLX[Version] = \"4.0\" (Win32)  =>  failed, ignored: " + ErrorText(2)), std::string::npos)
      << logText;
  EXPECT_NE(logText.find("Other[Version] = \"4.0\" (Win32)  =>  failed, ignored: " + ErrorText(2)), std::string::npos)
      << logText;
  EXPECT_EQ(outcome.unfinished.size(), 3u);
}

// Each registry failure the runner can meet has its own log line with Windows' reason,
// names its place in the final notice and ends the run with 1604; finding no profile is
// its own result and no failure, adding or removing (AutoCAD makes profiles later).
TEST_F(RunnerTest, RegistryFailuresAreLoggedNamedAndUnfinished) {
  const std::string profiles = "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles";
  const std::string user = headless::kCurrentUserSid;
  const std::string general = user + "\\" + profiles + "\\QLX\\General";
  const std::string everyGeneral = "HKEY_USERS\\*\\" + profiles + "\\*\\General[ACAD]";
  const std::string product = "SOFTWARE\\QLX\\QLX";
  const AddProfileFolder add{FolderList::SupportPath, RegRoot::Users, profiles, "ACAD", "D:\\QLX", RegView::Default};
  const RemoveProfileFolder remove{FolderList::SupportPath, RegRoot::Users, profiles, "ACAD", "D:\\QLX", RegView::Default};
  const auto twoProfiles = [&] {
    qlx::CreateKey(RegRoot::Users, ".DEFAULT\\" + profiles + "\\<<Unnamed Profile>>\\General", "");
    qlx::CreateKey(RegRoot::Users, general, "");
  };
  const struct {
    const char* label;
    std::function<void()> machine;
    Action action;
    std::string result;  // the step's line after "=>  "
    std::string named;   // the place the notice names, "" for none
    int exitCode;
  } cases[] = {
      {"both profiles reached", twoProfiles, add, "2 profiles of 2 users: 2 added", "", 0},
      {"denied profile key",
       [&] {
         twoProfiles();
         headless::DenyRegistryAccess(RegRoot::Users, general, RegView::Default, headless::RegDenial::Write);
       },
       add, "failed, ignored: 2 profiles of 2 users: 1 added, 1 failed", "HKEY_USERS\\" + general, 1604},
      {"a user's profiles key denied",
       [&] {
         twoProfiles();
         headless::DenyRegistryAccess(RegRoot::Users, user + "\\" + profiles, RegView::Default, headless::RegDenial::All);
       },
       add, "failed, ignored: 1 profile of 1 user: 1 added, 1 failed", "HKEY_USERS\\" + user + "\\" + profiles, 1604},
      {"unlistable root",
       [&] {
         twoProfiles();
         headless::DenyRegistryAccess(RegRoot::Users, "", RegView::Default, headless::RegDenial::All);
       },
       add, "failed, ignored: the root could not be listed: " + ErrorText(5), everyGeneral, 1604},
      {"no profile to add to", [] {}, add, "no profile found", "", 0},
      {"no profile to clean", [] {}, remove, "no profile found", "", 0},
      {"denied product key",
       [&] {
         qlx::CreateKey(RegRoot::LocalMachine, product, "Win32");
         headless::DenyRegistryAccess(RegRoot::LocalMachine, product, RegView::Explicit32, headless::RegDenial::Write);
       },
       WriteString{RegRoot::LocalMachine, product, "Version", "4.0", RegView::Explicit32},
       "failed, ignored: " + ErrorText(5), "HKEY_LOCAL_MACHINE\\" + product + "[Version]", 1604},
      {"number into a missing key", [] {},
       WriteDword{RegRoot::LocalMachine, product, "NoModify", 1, RegView::Explicit32},
       "failed, ignored: " + ErrorText(2), "HKEY_LOCAL_MACHINE\\" + product + "[NoModify]", 1604},
      {"marker under a denied key",
       [&] {
         qlx::CreateKey(RegRoot::LocalMachine, product, "Win32");
         qlx::SetStringValue(RegRoot::LocalMachine, product, "[Win32]AutoCAD2010", "Y", "Win32");
         headless::DenyRegistryAccess(RegRoot::LocalMachine, product, RegView::Explicit32, headless::RegDenial::Write);
       },
       DeleteValue{RegRoot::LocalMachine, product, "[Win32]AutoCAD2010", RegView::Explicit32},
       "failed, ignored: " + ErrorText(5), "HKEY_LOCAL_MACHINE\\" + product + "[[Win32]AutoCAD2010]", 1604},
  };
  for (const auto& c : cases) {
    SetUp();
    c.machine();
    sink = RecordingSink{};
    RunLog log("QLX4.0");
    const int exitCode = qlx::wizard::RunPlanUnattended({Do(c.action)}, sink, log, qlx::wizard::kInstallerTexts, "QLX4.0");
    logText = qlx::platform::ReadFileBytes(log.path()).value_or("");
    EXPECT_EQ(exitCode, c.exitCode) << c.label;
    EXPECT_NE(logText.find(DescribeAction(c.action) + "  =>  " + c.result + "\r\n"), std::string::npos)
        << c.label << "\n" << logText;
    if (c.named.empty()) {
      EXPECT_TRUE(sink.notices.empty()) << c.label;
    } else {
      EXPECT_EQ(sink.notices.size(), 1u) << c.label;
      const std::string notice = sink.notices.empty() ? "" : sink.notices[0];
      EXPECT_NE(notice.find("\n" + c.named + "\n"), std::string::npos) << c.label << "\n" << notice;
    }
  }
}

// A profile that failed has a line of its own under its step, and the run knows which
// of its steps failed, so that what depends on them can tell.
TEST_F(RunnerTest, FailedProfilesAndStepsAreNamed) {
  const std::string profiles = "Software\\Autodesk\\R18\\Profiles";
  const std::string general = std::string(headless::kCurrentUserSid) + "\\" + profiles + "\\QLX\\General";
  qlx::CreateKey(RegRoot::Users, general, "");
  headless::DenyRegistryAccess(RegRoot::Users, general, RegView::Default, headless::RegDenial::Write);
  const RunOutcome outcome =
      Run({Do(CreateFolder{"D:\\QLX"}),
           Do(AddProfileFolder{FolderList::TrustedPath, RegRoot::Users, profiles, "TRUSTED", "D:\\QLX", RegView::Default}),
           Do(CreateKey{RegRoot::LocalMachine, "SOFTWARE\\QLX", RegView::Explicit32}),
           Do(AddProfileFolder{FolderList::SupportPath, RegRoot::Users, profiles, "ACAD", "D:\\QLX", RegView::Default})});
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(outcome.failedSteps, std::vector<size_t>{3}) << logText;
  EXPECT_NE(logText.find("  =>  1 profile of 1 user: 1 without the key\r\n"), std::string::npos) << logText;
  EXPECT_NE(logText.find("create key HKEY_LOCAL_MACHINE\\SOFTWARE\\QLX (Win32)  =>  created\r\n"), std::string::npos);
  EXPECT_NE(logText.find("  not changed HKEY_USERS\\" + general + "  =>  " + ErrorText(5) + "\r\n"),
            std::string::npos) << logText;
}

// A control that does not register (it lacks the entry point, or its entry point reports a failure) gets exactly one
// notice naming its file and a log line, and the run goes on; an empty control path is CRegisterServer's error and
// ends the run.
TEST_F(RunnerTest, ControlRefusalIsANoticeAndAnEmptyNameEndsTheRun) {
  for (const char* name : {"bad.ocx", "failing.ocx", "good.ocx"}) {
    headless::PutFile(std::string("C:\\Windows\\SysWOW64\\") + name, "MZ");
  }
  headless::AddFakeLibrary("C:\\Windows\\SysWOW64\\bad.ocx", {});
  headless::AddFakeLibrary("C:\\Windows\\SysWOW64\\failing.ocx", {{"DllRegisterServer", headless::FakeExport::Fails}});
  headless::AddFakeLibrary("C:\\Windows\\SysWOW64\\good.ocx", {{"DllRegisterServer", headless::FakeExport::Succeeds}});
  RunOutcome outcome = Run({Do(RegisterControl{"C:\\Windows\\SysWOW64\\bad.ocx"}),
                            Do(RegisterControl{"C:\\Windows\\SysWOW64\\failing.ocx"}),
                            Do(RegisterControl{"C:\\Windows\\SysWOW64\\good.ocx"})});
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(sink.notices, (std::vector<std::string>{"控件：bad.ocx注册失败，可能影响程序运行，请手动注册！",
                                                    "控件：failing.ocx注册失败，可能影响程序运行，请手动注册！"}));
  EXPECT_NE(logText.find("not registered (result 2), notice shown"), std::string::npos) << logText;
  EXPECT_NE(logText.find("not registered (result 7), notice shown"), std::string::npos) << logText;

  outcome = Run({Do(RegisterControl{""}), Do(CreateFolder{"D:\\after"})});
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(outcome.failure, "Invalid file name");
  EXPECT_FALSE(qlx::platform::PathExists("D:\\after")) << "nothing runs after a failure";
  EXPECT_NE(logText.find("register control   =>  run ended: Invalid file name"), std::string::npos) << logText;
}

// Failures that end the run carry the text Windows gives; earlier steps stay done.
TEST_F(RunnerTest, RunTimeFailuresEndTheRun) {
  const struct {
    const char* label;
    Action action;
    uint32_t error;
  } cases[] = {
      {"missing common source", CopyCommonItem{"C:\\Setup\\missing.dll", "D:\\x.dll"}, 2},
      {"folder copy below a missing parent", CopyFolderContents{kSource, "D:\\no\\such"}, 3},
      {"shortcut with an invalid name", CreateShortcut{"D:\\", "a?b", "D:\\QLX\\qlx.exe", ""}, 0x8007007B},
      {"shortcut into a missing folder", CreateShortcut{"D:\\missing", "QLX", "D:\\QLX\\qlx.exe", ""}, 0x80070003},
  };
  for (const auto& c : cases) {
    SetUp();
    const RunOutcome outcome = Run({Do(CreateFolder{"D:\\before"}), Do(c.action), Do(CreateFolder{"D:\\after"})});
    EXPECT_FALSE(outcome.completed) << c.label;
    EXPECT_EQ(outcome.failure, ErrorText(c.error)) << c.label;
    EXPECT_TRUE(qlx::platform::IsDirectory("D:\\before")) << c.label;
    EXPECT_FALSE(qlx::platform::PathExists("D:\\after")) << c.label;
    EXPECT_NE(logText.find("run ended: " + ErrorText(c.error)), std::string::npos) << c.label;
  }
}

// Shortcuts are saved with target and icon; missing folder levels are made first.
TEST_F(RunnerTest, CreatesShortcutFolderAndShortcut) {
  const std::string folder = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\QLX\\QLX";
  const RunOutcome outcome = Run({Do(CreateFolder{folder}), Do(CreateShortcut{folder, "说明", "D:\\QLX\\readme.txt",
                                                                              "D:\\QLX\\qlx.ico,2"})});
  ASSERT_TRUE(outcome.completed) << outcome.failure;
  const auto shortcut = qlx::platform::ReadShortcut(folder + "\\说明.lnk");
  ASSERT_TRUE(shortcut);
  EXPECT_EQ(shortcut->target, "D:\\QLX\\readme.txt");
  EXPECT_EQ(shortcut->icon.path, "D:\\QLX\\qlx.ico");
  EXPECT_EQ(shortcut->icon.index, 2);
}

// An icon index beyond int is taken as 0 and named in the log; the run goes on.
TEST_F(RunnerTest, ShortcutIconIndexOutOfRangeTakesZero) {
  for (const std::string index : {"99999999999", "-99999999999"}) {
    SetUp();
    const RunOutcome outcome = Run({Do(CreateShortcut{"D:\\", "QLX", "D:\\QLX\\qlx.exe", "D:\\QLX\\qlx.ico," + index}),
                                    Do(CreateFolder{"D:\\after"})});
    ASSERT_TRUE(outcome.completed) << outcome.failure;
    const auto shortcut = qlx::platform::ReadShortcut("D:\\QLX.lnk");
    ASSERT_TRUE(shortcut) << index;
    EXPECT_EQ(shortcut->icon.path, "D:\\QLX\\qlx.ico");
    EXPECT_EQ(shortcut->icon.index, 0);
    EXPECT_TRUE(qlx::platform::IsDirectory("D:\\after"));
    EXPECT_NE(logText.find("done (icon index " + index + " out of range: 0 taken)"), std::string::npos) << logText;
  }
}

// The six default values of a file type, under HKEY_CLASSES_ROOT in the default view,
// each read back.
TEST_F(RunnerTest, RegistersFileType) {
  const RunOutcome outcome =
      Run({Do(RegisterFileType{"C:\\Windows\\system32", ".qlx", "QLX.File", "QLX 文件", "D:\\QLX\\f.ico", "阅读"})});
  ASSERT_TRUE(outcome.completed);
  const auto value = [](const std::string& key) { return qlx::GetStringValue(RegRoot::ClassesRoot, key, "", ""); };
  EXPECT_EQ(value(".qlx"), "QLX.File");
  EXPECT_EQ(value("QLX.File"), "QLX 文件");
  EXPECT_EQ(value("QLX.File\\DefaultIcon"), "D:\\QLX\\f.ico");
  EXPECT_EQ(value("QLX.File\\Shell"), "read");
  EXPECT_EQ(value("QLX.File\\Shell\\read"), "阅读");
  EXPECT_EQ(value("QLX.File\\Shell\\read\\Command"), "C:\\Windows\\system32\\\\notepad.exe   \"%1\"");
  EXPECT_NE(logText.find("register file type .qlx -> QLX.File"), std::string::npos);
  EXPECT_NE(logText.find("  =>  6 written\r\n"), std::string::npos) << logText;
}

// Removals: a missing place is nothing, a protected place is skipped with its reason
// and named, a tree goes with its read-only files, what inside it cannot go is named
// and logged on a line of its own.
TEST_F(RunnerTest, RemovesPathsWithinTheGuard) {
  headless::PutFile("D:\\QLX\\QLX4.0\\ro.txt", "r");
  ASSERT_TRUE(qlx::platform::SetFileReadOnly("D:\\QLX\\QLX4.0\\ro.txt", true));
  headless::PutFile("D:\\QLX\\QLX4.0\\deep\\x.txt", "x");
  headless::PutFile("D:\\Kept\\busy.dll", "b");
  headless::PutFile("D:\\Kept\\free.txt", "f");
  headless::InjectFileFault("D:\\Kept\\busy.dll", headless::FileFault::InUse);
  const RunOutcome outcome = Run({Do(RemovePath{"D:\\missing"}), Do(RemovePath{"C:\\Windows\\SysWOW64\\"}),
                                  Do(RemovePath{"D:\\QLX\\QLX4.0"}), Do(RemovePath{"D:\\Kept"})});
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(outcome.unfinished, (std::vector<std::string>{"C:\\Windows\\SysWOW64\\", "D:\\Kept\\busy.dll"}));
  EXPECT_FALSE(qlx::platform::PathExists("D:\\QLX\\QLX4.0"));
  EXPECT_TRUE(qlx::platform::PathExists("D:\\Kept\\busy.dll"));
  EXPECT_FALSE(qlx::platform::PathExists("D:\\Kept\\free.txt"));
  EXPECT_NE(logText.find("remove D:\\missing  =>  nothing there"), std::string::npos) << logText;
  EXPECT_NE(logText.find("remove C:\\Windows\\SysWOW64\\  =>  skipped: the path is the protected folder"),
            std::string::npos) << logText;
  EXPECT_NE(logText.find("remove D:\\Kept  =>  failed, ignored: 1 left\r\n"), std::string::npos) << logText;
  EXPECT_NE(logText.find("  left D:\\Kept\\busy.dll  =>  " + ErrorText(32) + "\r\n"), std::string::npos) << logText;
  EXPECT_EQ(sink.yields, 4) << "one per file the tree removals visited";
}

// A place is removed as Windows would reach it, whatever the text's spelling, and a
// protected place spelled another way is kept: the log names both spellings.
TEST_F(RunnerTest, RemovesThePlaceItJudged) {
  headless::PutFile("D:\\QLX\\QLX4.0\\a.txt", "a");
  headless::PutFile("D:\\QLX\\Shared\\b.txt", "b");
  headless::SetShortName("D:\\QLX\\QLX4.0", "QLX40~1.0");
  headless::SetShortName("C:\\Program Files (x86)", "PROGRA~2");
  const RunOutcome outcome = Run({Do(RemovePath{"D:\\QLX\\QLX40~1.0"}), Do(RemovePath{"d:/qlx/shared. "}),
                                  Do(RemovePath{"\\\\?\\C:\\PROGRA~2."}),
                                  Do(RemoveSeriesLeftovers{"SOFTWARE\\QLX", "", "C:\\PROGRA~2"})});
  EXPECT_TRUE(outcome.completed);
  EXPECT_FALSE(qlx::platform::PathExists("D:\\QLX\\QLX4.0"));
  EXPECT_FALSE(qlx::platform::PathExists("D:\\QLX\\Shared"));
  EXPECT_TRUE(qlx::platform::PathExists("C:\\Program Files (x86)"));
  EXPECT_EQ(outcome.unfinished, (std::vector<std::string>{"\\\\?\\C:\\PROGRA~2.", "C:\\PROGRA~2"}));
  for (const char* line : {"remove D:\\QLX\\QLX40~1.0  =>  as D:\\QLX\\QLX4.0: done",
                           "remove d:/qlx/shared.   =>  as D:\\QLX\\shared: done",
                           "remove \\\\?\\C:\\PROGRA~2.  =>  as C:\\Program Files (x86): skipped: the path is the "
                           "protected folder",
                           "series folder as C:\\Program Files (x86): skipped: the path is the protected folder"}) {
    EXPECT_NE(logText.find(line), std::string::npos) << line << "\n" << logText;
  }
}

// The series' leftovers go only when no other product of the series is registered, and
// each folder only when no file is left in it: an empty tree goes, one file keeps it.
TEST_F(RunnerTest, SeriesLeftovers) {
  const RemoveSeriesLeftovers leftovers{"SOFTWARE\\QLX", "D:\\Menu\\QLX", "D:\\Series"};
  const struct {
    bool otherProduct;
    bool userFileInSeries;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SetUp();
    const std::string label = std::string(c.otherProduct ? "other product" : "no other product") +
                              (c.userFileInSeries ? ", a user's file in the series folder" : ", empty series folder");
    qlx::CreateKey(RegRoot::LocalMachine, c.otherProduct ? "SOFTWARE\\QLX\\Other" : "SOFTWARE\\QLX", "Win32");
    headless::MakeDirectories("D:\\Menu\\QLX\\empty\\emptier");
    headless::MakeDirectories("D:\\Series\\QLX4.0\\empty");
    if (c.userFileInSeries) headless::PutFile("D:\\Series\\user.dwg", "u");
    const RunOutcome outcome = Run({Do(leftovers)});
    EXPECT_TRUE(outcome.completed) << label;
    EXPECT_EQ(qlx::platform::PathExists("D:\\Menu\\QLX"), c.otherProduct) << label;
    EXPECT_EQ(qlx::platform::PathExists("D:\\Series"), c.otherProduct || c.userFileInSeries) << label;
    EXPECT_EQ(qlx::platform::PathExists("D:\\Series\\user.dwg"), c.userFileInSeries) << label;
    std::vector<std::string> products;
    qlx::EnumSubKeys(RegRoot::LocalMachine, "SOFTWARE\\QLX", products, "Win32");
    EXPECT_EQ(products, c.otherProduct ? std::vector<std::string>{"Other"} : std::vector<std::string>{}) << label;
    std::vector<std::string> names;
    qlx::EnumSubKeys(RegRoot::LocalMachine, "SOFTWARE", names, "Win32");
    EXPECT_EQ(std::count(names.begin(), names.end(), "QLX"), c.otherProduct ? 1 : 0) << label << logText;
  }
}

// Start-up's actions: a file copied only when missing, processes stopped through a
// hidden taskkill and a program started in its own window; none of their failures
// ends the run, and each has its log line.
TEST_F(RunnerTest, StartUpActionsLogWhatCameOfThem) {
  const std::string control = std::string(kSource) + "\\a.dll";
  const std::string taskkill = "C:\\Windows\\system32\\taskkill.exe";
  const struct {
    const char* label;
    bool startsSucceed;
    bool destinationThere;
    Action action;
    std::string logged;
    std::vector<headless::StartedProgram> started;
  } cases[] = {
      {"copied when missing", true, false, CopyFileIfMissing{control, "D:\\a.dll"},
       "copy file C:\\Setup\\Payload\\a.dll -> D:\\a.dll unless it is there  =>  done\r\n", {}},
      {"kept when there", true, true, CopyFileIfMissing{control, "D:\\a.dll"}, "unless it is there  =>  there already\r\n", {}},
      {"stop", true, false, StopProcess{"acad helper.exe"},
       "stop every process acad helper.exe (taskkill /f /im)  =>  taskkill started\r\n",
       {{taskkill, {"/f", "/im", "acad helper.exe"}, true, ""}}},
      {"stop refused", false, false, StopProcess{"x.exe"}, "=>  failed, ignored: taskkill could not be started\r\n",
       {{taskkill, {"/f", "/im", "x.exe"}, true, ""}}},
      {"start", true, false, StartProgram{"C:\\Old\\Uninstall.exe"}, "start C:\\Old\\Uninstall.exe  =>  started\r\n",
       {{"C:\\Old\\Uninstall.exe", {}, false, ""}}},
      {"start refused", false, false, StartProgram{"C:\\Old\\Uninstall.exe"}, "start C:\\Old\\Uninstall.exe  =>  failed, ignored: ",
       {{"C:\\Old\\Uninstall.exe", {}, false, ""}}},
  };
  for (const auto& c : cases) {
    SetUp();
    headless::ResetProcesses();
    headless::SetProgramStartsSucceed(c.startsSucceed);
    if (c.destinationThere) headless::PutFile("D:\\a.dll", "old");
    const RunOutcome outcome = Run({Do(c.action)});
    EXPECT_TRUE(outcome.completed) << c.label;
    EXPECT_NE(logText.find(c.logged), std::string::npos) << c.label << "\n" << logText;
    const auto& started = headless::StartedPrograms();
    ASSERT_EQ(started.size(), c.started.size()) << c.label;
    for (size_t i = 0; i < started.size(); ++i) {
      EXPECT_EQ(started[i].program, c.started[i].program) << c.label;
      EXPECT_EQ(started[i].arguments, c.started[i].arguments) << c.label;
      EXPECT_EQ(started[i].hidden, c.started[i].hidden) << c.label;
    }
    const bool copies = std::holds_alternative<CopyFileIfMissing>(c.action);
    EXPECT_EQ(qlx::platform::ReadFileBytes("D:\\a.dll"),
              c.destinationThere ? std::optional<std::string>("old") : copies ? std::optional<std::string>("aaaa") : std::nullopt)
        << c.label;
  }
  headless::ResetProcesses();
}

// A step and its action in plain words, as the log and the dry run show them.
TEST(DescribeTest, PlainWords) {
  EXPECT_EQ(DescribeStep(Step{10, std::nullopt, "正在安装", std::nullopt, CopyFolderContents{"C:\\a", "C:\\b"}, true, std::nullopt, {}}),
            "[progress 10, status \"正在安装\"] copy folder contents C:\\a -> C:\\b");
  EXPECT_EQ(DescribeAction(AddProfileFolder{FolderList::SupportPath, RegRoot::Users, "Software\\Autodesk\\R18\\Profiles",
                                            "ACAD", "C:\\x", RegView::Explicit64}),
            "add support path \"C:\\x\" under HKEY_USERS\\*\\Software\\Autodesk\\R18\\Profiles\\*\\General[ACAD] (Win64)");
  EXPECT_EQ(DescribeAction(DeleteValue{RegRoot::LocalMachine, "SOFTWARE\\QLX\\QLX", "[Win32]AutoCAD2010中文版", RegView::Explicit32}),
            "delete value HKEY_LOCAL_MACHINE\\SOFTWARE\\QLX\\QLX[[Win32]AutoCAD2010中文版] (Win32)");
  EXPECT_EQ(DescribeStep(Step{0, std::nullopt, std::nullopt, false, std::monostate{}, true, std::nullopt, {}}),
            "[progress 0, animation off]");
}
