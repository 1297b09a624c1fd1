// The install folder rule has one home, the session: the same machines through the
// session, the folder page, the run without pages and the dry run give the same folder
// and the same answer.
#include <gtest/gtest.h>

#include <optional>

#include "checker/config_file.h"
#include "checker/dry_run.h"
#include "checker/machine_file.h"
#include "installer/unattended.h"
#include "installer_wizard_fixture.h"
#include "plans/install_session.h"

using namespace qlx;
using namespace qlx::testing;

namespace {

// What a caller made of the machine's proposed folder: the folder it settled on, and
// the message that stopped it ("" when it went on).
struct Outcome {
  std::string folder;
  std::string answer;
  bool operator==(const Outcome& o) const { return folder == o.folder && answer == o.answer; }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) { return out << o.folder << " | " << o.answer; }

// The text after the first occurrence of from, up to the line's end.
std::string RestOfLine(const std::string& text, const std::string& from) {
  const size_t at = text.find(from);
  if (at == std::string::npos) return "";
  const size_t start = at + from.size();
  return text.substr(start, text.find_first_of("\r\n", start) - start);
}

std::string Refusal(const std::string& folder) {
  return "文件夹‘" + folder + "’不是完整的本地路径（应以盘符开头，如 C:\\Program Files），请重新选择！";
}

constexpr char kShort[] = "当前磁盘空间不足！";

class FolderChoiceTest : public WizardFixture {
 protected:
  struct Machine {
    std::optional<std::string> recorded;  // InstallPath of the product key
    bool installed = false;               // AutoCAD 2010 has the product
    uint64_t freeOnC = 50ull << 30;
  };

  void Prepare(const Machine& m) {
    SetUp();
    headless::AddDrive('D', 50ull << 30);
    headless::SetFreeBytes('C', m.freeOnC);
    if (m.recorded) {
      PutRegString(platform::RegRoot::LocalMachine, kProductKey, "InstallPath", *m.recorded, platform::RegView::Default);
    }
    if (m.installed) {
      PutRegString(platform::RegRoot::LocalMachine, kProductKey, "[Win32]AutoCAD2010简体中文版", "Y",
                   platform::RegView::Default);
      // The uninstall entry the installation left, which a second installation completes.
      PutRegString(platform::RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX",
                   "DisplayName", "青龙建筑QLX4.0", platform::RegView::Default);
    }
  }

  // Start-up's phases, then the folder as the session chooses it.
  Outcome ThroughSession() {
    installer::InstallSession session;
    EXPECT_TRUE(session.LoadConfiguration());
    session.Detect();
    session.ReadMachineFacts();
    session.SetDefaultFolders();
    session.SetTicked(session.Ticked());
    const installer::FolderChoice choice = session.ChooseFolder(session.State().installFolder);
    return {choice.folder, !choice.refusal.empty() ? choice.refusal : choice.ShortOfSpace() ? kShort : ""};
  }

  // The page's folder box, and the message at its showing or at Next.
  Outcome ThroughFolderPage() {
    StartWizard();
    WalkToFolderPage();
    Outcome outcome{Box().Text(), ""};
    if (MessageTexts().empty()) Click("Form7", "command2");
    if (!MessageTexts().empty()) outcome.answer = MessageTexts()[0];
    EXPECT_EQ(VisibleName() != "Form7", outcome.answer.empty()) << outcome;
    if (outcome.answer.empty()) {
      EXPECT_EQ(wizard->Session().State().installFolder, outcome.folder);
    }
    return outcome;
  }

  // The log's folder line, and the message the run logged in place of showing it.
  Outcome WithoutPages() {
    wizard::CommandOptions options;
    options.display = wizard::Display::VerySilent;
    options.logPath = "C:\\Windows\\Temp\\folder.log";
    const int exitCode = installer::RunUnattendedInstallation(options);
    const std::string log = platform::ReadFileBytes(*options.logPath).value_or("");
    Outcome outcome{RestOfLine(log, "安装文件夹："), ""};
    for (const char* title : {"错误：", "提示："}) {
      if (outcome.answer.empty()) outcome.answer = RestOfLine(log, title);
    }
    EXPECT_EQ(exitCode == platform::kExitSuccess, outcome.answer.empty()) << log;
    return outcome;
  }

  // The dry run's folder line on this machine.
  Outcome DryRun() {
    const std::string bytes = platform::ReadFileBytes(kInstallerIni).value_or("");
    const checker::ConfigFile file(checker::Program::Installer, bytes, kInstallerIni);
    const checker::MachineFile nothingMore;
    std::string text;
    for (const std::string& line : checker::DryRun(file, {}, &nothingMore)) text += line + "\n";
    const std::string line = RestOfLine(text, "install folder ");
    Outcome outcome{line.substr(0, line.find(" (required ")), ""};
    for (const char* ends : {"refused, the plan ends here: ", "not enough space, the plan ends here: "}) {
      if (outcome.answer.empty()) outcome.answer = RestOfLine(line, ends);
    }
    return outcome;
  }

  platform::TextBox& Box() { return Control<platform::TextBox>("Form7", "Text1"); }
};

}  // namespace

// The proposed folder settles as the folder page has it: the product's levels appended
// and the spelling normalised, an installed product's recorded folder kept as recorded
// (normalised), a folder that is not a full local path refused, a drive too small
// stopping the run. Each caller gives the session's folder and answer.
TEST_F(FolderChoiceTest, EveryCallerGivesTheSessionsFolderAndAnswer) {
  const struct {
    const char* label;
    Machine machine;
    Outcome expected;
  } cases[] = {
      {"nothing recorded", {}, {kDefaultFolder, ""}},
      // The levels are looked for before the spelling is normalised.
      {"recorded, spelled loosely", {"D:/Tools//青龙系列/QLX4.0"}, {"D:\\Tools\\青龙系列\\QLX4.0\\青龙系列\\QLX4.0", ""}},
      {"recorded without the product's levels", {"D:\\Tools"}, {"D:\\Tools\\青龙系列\\QLX4.0", ""}},
      {"installed, recorded without the product's levels", {"D:/Tools//CAD", true}, {"D:\\Tools\\CAD", ""}},
      {"recorded relative", {"CAD"}, {"CAD\\青龙系列\\QLX4.0", Refusal("CAD\\青龙系列\\QLX4.0")}},
      {"recorded drive-relative", {"C:CAD"}, {"C:CAD\\青龙系列\\QLX4.0", Refusal("C:CAD\\青龙系列\\QLX4.0")}},
      {"installed on a share", {"\\\\server\\share\\QLX", true}, {"\\server\\share\\QLX", Refusal("\\server\\share\\QLX")}},
      {"recorded with a level up", {"C:\\Tools\\..\\Windows"},
       {"C:\\Tools\\..\\Windows\\青龙系列\\QLX4.0", Refusal("C:\\Tools\\..\\Windows\\青龙系列\\QLX4.0")}},
      {"a drive too small", {std::nullopt, false, kMiB}, {kDefaultFolder, kShort}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Prepare(c.machine);
    EXPECT_EQ(ThroughSession(), c.expected);
    Prepare(c.machine);
    EXPECT_EQ(ThroughFolderPage(), c.expected);
    TearDown();
    Prepare(c.machine);
    EXPECT_EQ(WithoutPages(), c.expected);
    Prepare(c.machine);
    EXPECT_EQ(DryRun(), c.expected);
  }
}
