#include <gtest/gtest.h>

#include "installer_wizard_fixture.h"

using namespace qlx;
using namespace qlx::testing;
using platform::MessageAnswer;

namespace {

class WizardTest : public WizardFixture {
 protected:
  bool PollRunning(const char* formName) { return Page(formName).FindTimer("Timer1")->IsRunning(); }
};

}  // namespace

// Start-up creates the version page first and loads it hidden, then shows the welcome
// page with its poll running; both carry the window title, the welcome line is set.
TEST_F(WizardTest, StartUpShowsWelcomeWithVersionPageLoadedHidden) {
  StartWizard();
  ASSERT_FALSE(headless::ProgramEnded());
  ASSERT_GE(headless::Windows().size(), 2u);
  EXPECT_EQ(headless::Windows()[0]->Name(), "Form4");
  EXPECT_EQ(headless::Windows()[1]->Name(), "Form1");
  EXPECT_EQ(VisibleName(), "Form1");
  EXPECT_EQ(Page("Form1").Title(), kTitle);
  EXPECT_EQ(Page("Form4").Title(), kTitle);
  EXPECT_TRUE(Page("Form1").IsTopmost());
  EXPECT_TRUE(PollRunning("Form1"));
  EXPECT_EQ(Control<platform::CheckList>("Form4", "List1").Count(), 3);
  EXPECT_EQ(Control<platform::Label>("Form1", "Label2").Text(), "欢迎使用 QLX4.0 安装程序。");
  EXPECT_FALSE(Control<platform::PushButton>("Form1", "command1").IsEnabled());
  EXPECT_TRUE(MessageTexts().empty());
}

// Every transition of the page table, by the buttons: the page left stops its poll and
// hides, the page shown has its poll running and the run's title.
TEST_F(WizardTest, ButtonsMoveThroughEveryTransition) {
  StartWizard();
  const struct { const char* form; const char* control; const char* shown; } steps[] = {
      {"Form1", "command2", "Form2"}, {"Form2", "command1", "Form1"}, {"Form1", "command2", "Form2"},
      {"Form2", "Option1", "Form2"},  {"Form2", "command2", "Form3"}, {"Form3", "command1", "Form2"},
      {"Form2", "command2", "Form3"}, {"Form3", "command2", "Form4"}, {"Form4", "command1", "Form3"},
      {"Form3", "command2", "Form4"}, {"Form4", "command2", "Form7"}, {"Form7", "command1", "Form4"},
      {"Form4", "command2", "Form7"}, {"Form7", "command2", "Form6"},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(Click(step.form, step.control)) << step.form << "." << step.control;
    ASSERT_EQ(VisibleName(), step.shown) << step.form << "." << step.control;
    EXPECT_EQ(Page(step.shown).Title(), kTitle) << step.shown;
    EXPECT_TRUE(PollRunning(step.shown)) << step.shown;
    if (std::string(step.form) != step.shown) {
      EXPECT_FALSE(PollRunning(step.form)) << step.form;
    }
  }
  EXPECT_TRUE(Page("Form5").Title() == kTitle);
  EXPECT_FALSE(headless::ProgramEnded());
  EXPECT_TRUE(Click("Form6", "command2"));
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_TRUE(MessageTexts().empty());
}

// Each page's chords press its buttons; a chord of a disabled button or of a button the
// page does not have does nothing.
TEST_F(WizardTest, ChordsPressEachPagesButtons) {
  StartWizard();
  const struct { char letter; const char* shown; } steps[] = {
      {'B', "Form1"},  // the welcome page's Back is disabled and has no chord
      {'F', "Form1"}, {'N', "Form2"},
      {'N', "Form2"},  // the agreement is declined: Next is disabled
      {'B', "Form1"}, {'N', "Form2"},
  };
  for (const auto& step : steps) {
    Chord(step.letter);
    ASSERT_EQ(VisibleName(), step.shown) << step.letter;
  }
  Click("Form2", "Option1");
  const struct { char letter; const char* shown; } accepted[] = {
      {'N', "Form3"}, {'B', "Form2"}, {'N', "Form3"}, {'N', "Form4"}, {'B', "Form3"},
      {'N', "Form4"}, {'N', "Form7"}, {'B', "Form4"}, {'N', "Form7"},
  };
  for (const auto& step : accepted) {
    Chord(step.letter);
    ASSERT_EQ(VisibleName(), step.shown) << step.letter;
  }
  Chord('H');
  EXPECT_EQ(headless::FolderBrowserTitles(), std::vector<std::string>{"选择目录"});
  Chord('N');
  ASSERT_EQ(VisibleName(), "Form6");
  Chord('C');
  Chord('B');
  EXPECT_FALSE(headless::ProgramEnded());
  EXPECT_TRUE(MessageTexts().empty());
  Chord('F');
  EXPECT_TRUE(headless::ProgramEnded());
}

// Each page opens with a button (the licence page with its chosen option) holding the
// keyboard, so the chords work at once. Capital letters typed into a text box press
// nothing; once Tab leaves the box the chords act again. The read-only agreement text
// is no box to type into.
TEST_F(WizardTest, TypingIntoTextBoxesPressesNothing) {
  const auto focused = [this](const char* form) {
    const platform::Control* control = Page(form).FocusedControl();
    return control ? control->Name() : std::string("none");
  };
  const auto chordsPressNothing = [this](const char* form) {
    for (char letter : {'B', 'N', 'C', 'H'}) Chord(letter);
    EXPECT_EQ(VisibleName(), form);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_TRUE(headless::FolderBrowserTitles().empty());
  };
  StartWizard();
  EXPECT_EQ(focused("Form1"), "command2");
  Chord('N');
  EXPECT_EQ(focused("Form2"), "Option2");
  Click("Form2", "Option1");
  headless::UserFocus(Control<platform::TextBox>("Form2", "Text1"));
  Chord('N');
  ASSERT_EQ(VisibleName(), "Form3");
  EXPECT_EQ(focused("Form3"), "command2");
  for (const char* box : {"Text1", "Text2"}) {
    ASSERT_TRUE(headless::UserType(Control<platform::TextBox>("Form3", box), "Nancy CHEN"));
    chordsPressNothing("Form3");
  }
  headless::UserFocus(Control<platform::PushButton>("Form3", "command2"));
  Chord('N');
  ASSERT_EQ(VisibleName(), "Form4");
  EXPECT_EQ(focused("Form4"), "command2");
  Chord('N');
  ASSERT_EQ(VisibleName(), "Form7");
  EXPECT_EQ(focused("Form7"), "command2");
  ASSERT_TRUE(headless::UserType(Control<platform::TextBox>("Form7", "Text1"), "C:\\Bob"));
  chordsPressNothing("Form7");
  headless::UserFocus(Control<platform::PushButton>("Form7", "command4"));
  Chord('B');
  EXPECT_EQ(VisibleName(), "Form4");
}

// A chord held on across a page change presses only the first page's button; it acts
// again only after being let go and pressed anew.
TEST_F(WizardTest, HeldChordActsOnce) {
  StartWizard();
  WalkToVersionPage();
  Click("Form4", "command1");
  ASSERT_EQ(VisibleName(), "Form3");
  headless::HoldShiftChord('N');
  headless::AdvanceTime(800);
  EXPECT_EQ(VisibleName(), "Form4");
  headless::ReleaseKeys();
  headless::AdvanceTime(160);
  Chord('N');
  EXPECT_EQ(VisibleName(), "Form7");
}

// Chords typed while another program has the keyboard press nothing, not even when the
// page gets the keyboard back while they are still held.
TEST_F(WizardTest, ChordsActOnlyInTheForegroundPage) {
  StartWizard();
  headless::SetForegroundWindow(nullptr);
  headless::HoldShiftChord('N');
  headless::AdvanceTime(240);
  EXPECT_EQ(VisibleName(), "Form1");
  headless::SetForegroundWindow(&Page("Form1"));
  headless::AdvanceTime(240);
  EXPECT_EQ(VisibleName(), "Form1");
  headless::ReleaseKeys();
  headless::AdvanceTime(80);
  Chord('N');
  EXPECT_EQ(VisibleName(), "Form2");
}

// On every page with Cancel, No leaves the page as it was with its poll running again,
// by button and by chord; Yes ends the program.
TEST_F(WizardTest, CancelAskedNoThenYes) {
  StartWizard();
  const char* pages[] = {"Form1", "Form2", "Form3", "Form4", "Form7"};
  const char* next[] = {"command2", nullptr, "command2", "command2", nullptr};
  for (size_t i = 0; i < std::size(pages); ++i) {
    const char* form = pages[i];
    ASSERT_EQ(VisibleName(), form);
    headless::QueueMessageBoxAnswer(MessageAnswer::No);
    EXPECT_TRUE(Click(form, "command3"));
    headless::QueueMessageBoxAnswer(MessageAnswer::No);
    Chord('C');
    ASSERT_EQ(headless::MessageBoxes().size(), 2 * (i + 1)) << form;
    const auto& box = headless::MessageBoxes().back();
    EXPECT_EQ(box.text, "安装尚未完成，是否真的要退出安装？");
    EXPECT_EQ(box.title, "提示");
    EXPECT_EQ(box.icon, platform::MessageIcon::Question);
    EXPECT_EQ(box.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(VisibleName(), form);
    EXPECT_TRUE(PollRunning(form));
    if (std::string(form) == "Form2") {
      Click("Form2", "Option1");
      Click("Form2", "command2");
    } else if (next[i] != nullptr) {
      Click(form, next[i]);
    }
  }
  headless::QueueMessageBoxAnswer(MessageAnswer::Yes);
  Click("Form7", "command3");
  EXPECT_TRUE(headless::ProgramEnded());
}

// The licence page's Next follows the option buttons, declined at first.
TEST_F(WizardTest, LicenceNextFollowsAgreement) {
  StartWizard();
  Click("Form1", "command2");
  auto& next = Control<platform::PushButton>("Form2", "command2");
  EXPECT_TRUE(Control<platform::OptionButton>("Form2", "Option2").IsSelected());
  EXPECT_FALSE(next.IsEnabled());
  Click("Form2", "Option1");
  EXPECT_TRUE(next.IsEnabled());
  Click("Form2", "Option2");
  EXPECT_FALSE(next.IsEnabled());
  EXPECT_TRUE(Page("Form2").IsTopmost());
  const std::string agreement = Control<platform::TextBox>("Form2", "Text1").Text();
  EXPECT_EQ(agreement.rfind("【重要须知】—请认真阅读：", 0), 0u);
  EXPECT_NE(agreement.find("【QLX4.0】"), std::string::npos);
}

// The web link label opens the company's address, a page picture the maker's page.
TEST_F(WizardTest, WebLinkAndPictureOpenAddresses) {
  StartWizard();
  auto& link = Control<platform::Label>("Form1", "LabelWeb");
  EXPECT_EQ(link.Text().rfind("更多软件点击", 0), 0u);
  Click("Form1", "LabelWeb");
  Click("Form1", "Picture1");
  Click("Form1", "command2");
  Click("Form2", "Picture1");
  const std::vector<std::string> expected = {"http://www.example.com/qlx", "www.example.com", "www.example.com"};
  EXPECT_EQ(headless::OpenedWebAddresses(), expected);
  EXPECT_EQ(VisibleName(), "Form2");
}

// Walking through the pages installs the ticked versions and records the installation;
// the version that is not on the machine gets nothing.
TEST_F(WizardTest, WalkThroughThePagesInstalls) {
  StartWizard();
  WalkToFolderPage();
  const std::string folder = Control<platform::TextBox>("Form7", "Text1").Text();
  ASSERT_TRUE(Click("Form7", "command2"));
  ASSERT_EQ(VisibleName(), "Form6");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(GetStringValue(platform::RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "InstallPath", "Win32"), folder);
  EXPECT_EQ(GetStringValue(platform::RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "[Win32]AutoCAD2010简体中文版",
                           "Win32"),
            "Y");
  EXPECT_EQ(GetStringValue(platform::RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "[Win64]AutoCAD2014简体中文版",
                           "Win32"),
            "");
  EXPECT_TRUE(platform::PathExists(folder + "\\AutoCAD2010\\qlx.lsp"));
  EXPECT_TRUE(platform::PathExists(folder + "\\AutoCAD2018\\sub\\more.dat"));
  EXPECT_FALSE(platform::PathExists(folder + "\\AutoCAD2014"));
  EXPECT_TRUE(platform::PathExists(folder + "\\QLX Shared\\readme.txt"));
  EXPECT_EQ(GetStringValue(platform::RegRoot::LocalMachine,
                           "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX", "DisplayName", "Win32"),
            "青龙建筑QLX4.0");
}

// AutoCAD started while the pages waited: the folder page's Next refuses with the
// start-up message and stays, and nothing is installed until it is closed.
TEST_F(WizardTest, AutoCadStartedBeforeInstallingIsRefused) {
  StartWizard();
  WalkToFolderPage();
  headless::SetRunningProcesses({"explorer.exe", "acad.exe"});
  ASSERT_TRUE(Click("Form7", "command2"));
  EXPECT_EQ(VisibleName(), "Form7");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"AutoCAD正在运行，请先将其关闭！"}));
  EXPECT_EQ(GetStringValue(platform::RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "InstallPath", "Win32"), "");
  headless::SetRunningProcesses({"explorer.exe"});
  ASSERT_TRUE(Click("Form7", "command2"));
  EXPECT_EQ(VisibleName(), "Form6");
}
