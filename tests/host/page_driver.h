#pragma once
// The hand that drives both programs' pages on the headless machine, for the host wizard
// tests and the wizard fuzz target: pages and controls found by name, clicks, the page
// on screen; and the machine as those tests lay it out: an AutoCAD version registered
// with its folder, a configuration file in code page 936.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/file_system_control.h"
#include "platform/headless/ui_control.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace qlx::testing {

class PageDriver {
 public:
  static platform::Window& Page(const char* formName) {
    platform::Window* window = platform::headless::FindWindowNamed(formName);
    if (window == nullptr) throw std::runtime_error(std::string("no page ") + formName);
    return *window;
  }

  template <class T>
  static T& Control(const char* formName, const char* controlName) {
    T* control = Page(formName).Find<T>(controlName);
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + controlName);
    return *control;
  }

  static bool Click(const char* formName, const char* controlName) {
    return platform::headless::UserClick(Page(formName), controlName);
  }

  static std::vector<platform::Window*> VisiblePages() {
    std::vector<platform::Window*> visible;
    for (platform::Window* window : platform::headless::Windows()) {
      if (window->IsVisible()) visible.push_back(window);
    }
    return visible;
  }

  // The page on screen, or null; with two on screen, the first (see VisibleName).
  static platform::Window* VisiblePage() {
    const std::vector<platform::Window*> visible = VisiblePages();
    return visible.empty() ? nullptr : visible.front();
  }

  // The name of the page on screen, "" with none; two on screen show as "Form1+Form4",
  // which no test expects.
  static std::string VisibleName() {
    std::string names;
    for (platform::Window* window : VisiblePages()) names += (names.empty() ? "" : "+") + window->Name();
    return names;
  }

  static void WriteConfig(const std::string& path, const std::string& utf8Text) {
    platform::headless::PutFile(path, platform::Utf8ToCp936(utf8Text));
  }

  // AutoCAD's record of its folder under its release key, and the folder; false when
  // the value could not be written.
  static bool RegisterAutoCad(const std::string& release, platform::RegView view, const std::string& folder) {
    const platform::RegKey key = platform::CreateRegKey(platform::RegRoot::LocalMachine,
                                                        "SOFTWARE\\Autodesk\\AutoCAD\\" + release, view);
    const std::string bytes = platform::Utf16LeBytes(platform::Utf8ToUtf16(folder) + u'\0');
    const bool written =
        key && platform::SetRegValue(key, "AcadLocation", platform::RegValue{platform::kRegSz, {bytes.begin(), bytes.end()}});
    platform::headless::MakeDirectories(folder);
    return written;
  }
};

}  // namespace qlx::testing
