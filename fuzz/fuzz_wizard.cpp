// The installer wizard on the headless machine, driven by the input bytes: each step
// picks a control of the page on screen (a click, typed text or a tick), the passing
// of time, a Shift chord or the answer of the next message box or folder browser.
// Whatever the user does, at most one page is on screen and the program neither
// crashes nor hangs.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/registry_ops.h"
#include "fuzz/fuzz_check.h"
#include "installer/wizard.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/machine_control.h"
#include "platform/headless/library_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"
#include "platform/headless/ui_control.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tests/host/page_driver.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using Driver = qlx::testing::PageDriver;

namespace {

constexpr char kSetup[] = "C:\\Setup";

const char kConfig[] = R"([基本信息]
公司官方网址=http://www.example.com/qlx
系列中文名称=青龙系列
产品中文名称=青龙建筑
产品英文名称=QLX
产品版本编号=4.0
[结束进程]
进程-0=qlxhelper.exe
[公共文件]
文件-0=$(CurDirPth)\payload\Shared|$(SrdDirPth)
[0]
适用平台=AutoCAD2010
平台系统=Win32
平台语言=简体中文版
产品路径=$(CurDirPth)\payload\$(ModAppPlf)|$(IstDirPth)\$(ModAppPlf)
注册项值=R18.0
REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\Autodesk\AutoCAD\$(RegKeyStr)|AcadLocation|$(ModPlfSys)
[1]
适用平台=AutoCAD2018
平台系统=Win64
平台语言=简体中文版
产品路径=$(CurDirPth)\payload\$(ModAppPlf)|$(IstDirPth)\$(ModAppPlf)
注册项值=R22.0
REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\Autodesk\AutoCAD\$(RegKeyStr)|AcadLocation|$(ModPlfSys)
)";

// The setup folder and the two AutoCAD versions, in the file system and the registry.
void BuildMachine() {
  headless::ResetMachine();
  headless::SetProgramFilePath("C:\\Setup\\QlxInstaller.exe");
  headless::MakeDirectories(kSetup);
  Driver::WriteConfig("C:\\Setup\\QlxInstaller.ini", kConfig);
  headless::PutFile("C:\\Setup\\payload\\AutoCAD2010\\qlx.lsp", "a");
  headless::PutFile("C:\\Setup\\payload\\AutoCAD2018\\qlx.lsp", "c");
  headless::PutFile("C:\\Setup\\payload\\Shared\\readme.txt", "e");
  headless::SetFreeBytes('C', 50ull << 30);
  Driver::RegisterAutoCad("R18.0", platform::RegView::Explicit32, "C:\\CAD\\2010");
  Driver::RegisterAutoCad("R22.0", platform::RegView::Explicit64, "C:\\CAD\\2018");
}

// The machine is built once; each input starts from a copy of it.
void PrepareMachine() {
  static const headless::MachineSnapshot machine = [] {
    BuildMachine();
    return headless::SaveMachine();
  }();
  headless::RestoreMachine(machine);
}

// The input, read a byte at a time; past its end every read is 0.
class Steps {
 public:
  explicit Steps(std::string_view input) : input_(input) {}
  bool Done() const { return next_ >= input_.size(); }
  uint8_t Byte() { return Done() ? 0 : static_cast<uint8_t>(input_[next_++]); }
  std::string Text() {
    const size_t length = Byte() % 24;
    const std::string text(input_.substr(next_, length));
    next_ = std::min(input_.size(), next_ + length);
    return text;
  }

 private:
  std::string_view input_;
  size_t next_ = 0;
};

// Looked at after every step: counted in place, as a list of the pages on screen would
// cost an allocation each time.
platform::Window* VisiblePage() {
  platform::Window* visible = nullptr;
  for (platform::Window* window : headless::Windows()) {
    if (!window->IsVisible()) continue;
    QLX_FUZZ_CHECK(visible == nullptr);
    visible = window;
  }
  return visible;
}

void UseControl(platform::Control& control, Steps& steps) {
  if (auto* box = dynamic_cast<platform::TextBox*>(&control)) {
    headless::UserType(*box, steps.Text());
  } else if (auto* list = dynamic_cast<platform::CheckList*>(&control)) {
    if (list->Count() > 0) headless::UserTick(*list, steps.Byte() % list->Count(), steps.Byte() & 1);
  } else {
    headless::UserClick(control);
  }
}

void Step(Steps& steps) {
  const uint8_t action = steps.Byte();
  switch (action % 8) {
    case 0: headless::AdvanceTime(steps.Byte() * 10); break;
    case 1: {
      headless::HoldShiftChord(static_cast<char>('A' + steps.Byte() % 26));
      headless::AdvanceTime(80);
      headless::ReleaseKeys();
      break;
    }
    case 2: {
      const platform::MessageAnswer answers[] = {platform::MessageAnswer::Yes, platform::MessageAnswer::No,
                                                 platform::MessageAnswer::Ok, platform::MessageAnswer::Cancel};
      headless::QueueMessageBoxAnswer(answers[steps.Byte() % 4]);
      break;
    }
    case 3: headless::QueueFolderChoice(steps.Byte() & 1 ? std::optional<std::string>(steps.Text()) : std::nullopt); break;
    default: {
      platform::Window* page = VisiblePage();
      if (page == nullptr || page->Controls().empty()) break;
      UseControl(*page->Controls()[steps.Byte() % page->Controls().size()], steps);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PrepareMachine();
  SetWindows64Flag(true);
  Steps steps(fuzz::AsText(data, size));
  {
    auto wizard = std::make_unique<installer::Wizard>();
    headless::RunAsEvent([&] { wizard->Start(); });
    for (int step = 0; step < 200 && !steps.Done() && !headless::ProgramEnded(); ++step) {
      Step(steps);
      VisiblePage();
    }
  }
  headless::ResetUi();
  return 0;
}
