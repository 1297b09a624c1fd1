// uidriver: drives the programs' windows from another process, for the Wine scenarios.
//
//   uidriver list [-w WINDOW] [-p PID] [-a]       windows (visible ones unless -a), their controls
//                                                 and list items
//   uidriver wait -w WINDOW [-t MS]               waits until a visible window matches; prints it
//   uidriver gone -w WINDOW [-t MS]               waits until no visible window matches
//   uidriver text -w WINDOW -c CONTROL            prints the control's whole text, as it is
//   uidriver waittext -w WINDOW -c CONTROL TEXT [-t MS]   waits until the control's text is TEXT
//   uidriver chord [-w WINDOW] LETTER [-h MS]     brings the window to the front (without -w:
//                                                 leaves the foreground as it is) and holds
//                                                 Shift+LETTER (default 200 ms)
//   uidriver click -w WINDOW -c CONTROL           posts a click
//   uidriver type -w WINDOW -c CONTROL TEXT       replaces a text box's text
//   uidriver keys -w WINDOW -c CONTROL TEXT [-h MS]  brings the window to the front, clicks
//                                                 into the control and types TEXT as real key
//                                                 presses (capitals with Shift held MS, default 200)
//   uidriver tab -w WINDOW                        brings the window to the front and presses Tab
//   uidriver tick -w WINDOW -c CONTROL INDEX 0|1  unticks or ticks a list item
//   uidriver close -w WINDOW                      asks the window to close
//   uidriver answer yes|no|ok|cancel [-t MS]      waits for a message box, prints it, presses
//                                                 the button
//   uidriver layout [-w WINDOW] [-p PID]          every page, hidden ones too, with its controls
//                                                 from the top of the stacking order down
//
// WINDOW is a page's name (Form1) or a part of its title; CONTROL a control's name
// (command2) or its exact text. -t defaults to 10000 ms.
//
// Output, one thing a line, texts in UTF-8 with CR and LF written as \r and \n:
//   window <handle> pid=<n> name=<name> visible=<0|1> foreground=<0|1> client=<w>x<h> title=<text>
//   control <handle> name=<name> class=<class> kind=<kind> rect=<x>,<y>,<w>,<h> enabled=<0|1> visible=<0|1>
//           checked=<0|1> text=<text>          (one line; rect in pixels within the window's client area)
//   item <list name> <index> ticked=<0|1> text=<text>
//   message <handle> title=<text> text=<text>
//   page name=<name> dpi=<n> client=<w>x<h>                         (layout)
//   stacked <n> name=<name> kind=<kind> rect=<x>,<y>,<w>,<h> style=<hex> text=<text>
//                                           (layout; n counts from 0 at the top; style is
//                                           the window style, WS_VISIBLE included)
// kind: push, option, check, static, edit, list, progress, picture or other.
// Exit status: 0 done, 1 not found or timed out, 2 bad command line.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "driver_input.h"
#include "driver_windows.h"
#include "platform/win32/wide_text.h"

namespace qlx::uidriver {
namespace {

constexpr int kFound = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

struct Arguments {
  std::wstring command;
  std::map<std::wstring, std::wstring> options;  // "-w" -> value; "-a" -> ""
  std::vector<std::wstring> positional;

  std::wstring Option(const wchar_t* name, const wchar_t* fallback = L"") const {
    auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
  }
  DWORD Number(const wchar_t* name, DWORD fallback) const {
    auto found = options.find(name);
    return found == options.end() ? fallback : static_cast<DWORD>(std::wcstoul(found->second.c_str(), nullptr, 10));
  }
};

Arguments Parse(int argc, wchar_t** argv) {
  Arguments arguments;
  if (argc > 1) arguments.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::wstring word = argv[i];
    if (word == L"-a") {
      arguments.options[word] = L"";
    } else if (word.size() == 2 && word[0] == L'-' && i + 1 < argc) {
      arguments.options[word] = argv[++i];
    } else {
      arguments.positional.push_back(word);
    }
  }
  return arguments;
}

void Print(const std::string& line) {
  std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

int NotFound(const std::string& why) {
  Print(why);
  return kNotFound;
}

std::string Shown(const std::wstring& text) {
  std::string shown;
  for (char c : platform::FromWide(text)) {
    if (c == '\r') shown += "\\r";
    else if (c == '\n') shown += "\\n";
    else shown += c;
  }
  return shown;
}

std::string HandleText(HWND window) {
  char text[32];
  std::snprintf(text, sizeof(text), "%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
  return text;
}

std::string KindOf(HWND control) {
  const std::wstring type = ClassOf(control);
  if (type == L"Button") {
    switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return "option";
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX: return "check";
      default: return "push";
    }
  }
  if (type == L"Static") return "static";
  if (type == L"Edit") return "edit";
  if (type == L"SysListView32") return "list";
  if (type == L"msctls_progress32") return "progress";
  if (type == L"QlxPicture") return "picture";
  return "other";
}

void PrintWindow(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  Print("window " + HandleText(window) + " pid=" + std::to_string(ProcessOf(window)) + " name=" +
        Shown(QlxNameOf(window)) + " visible=" + std::to_string(IsWindowVisible(window) ? 1 : 0) +
        " foreground=" + std::to_string(GetForegroundWindow() == window ? 1 : 0) + " client=" +
        std::to_string(client.right) + "x" + std::to_string(client.bottom) + " title=" + Shown(WindowTextOf(window)));
}

std::string PlaceOf(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return std::to_string(place.left) + "," + std::to_string(place.top) + "," + std::to_string(place.right - place.left) +
         "," + std::to_string(place.bottom - place.top);
}

void PrintControl(HWND control) {
  const bool checked = ClassOf(control) == L"Button" && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  Print("control " + HandleText(control) + " name=" + Shown(QlxNameOf(control)) + " class=" + Shown(ClassOf(control)) +
        " kind=" + KindOf(control) + " rect=" + PlaceOf(control) + " enabled=" + std::to_string(IsWindowEnabled(control) ? 1 : 0) +
        " visible=" + std::to_string(IsWindowVisible(control) ? 1 : 0) + " checked=" + std::to_string(checked ? 1 : 0) +
        " text=" + Shown(WindowTextOf(control)));
  if (ClassOf(control) != L"SysListView32") return;
  const auto items = ListItemsOf(control);
  for (size_t index = 0; index < items.size(); ++index)
    Print("item " + Shown(QlxNameOf(control)) + " " + std::to_string(index) + " ticked=" +
          std::to_string(items[index].ticked ? 1 : 0) + " text=" + Shown(items[index].text));
}

void PrintMessageBox(HWND box) {
  std::wstring text;
  for (HWND child : ChildControls(box))
    if (ClassOf(child) == L"Static" && !WindowTextOf(child).empty()) text = WindowTextOf(child);
  Print("message " + HandleText(box) + " title=" + Shown(WindowTextOf(box)) + " text=" + Shown(text));
}

// Polls until done() holds or the time is up; returns whether it held.
bool WaitUntil(const std::function<bool()>& done, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(50);
  }
}

WindowQuery QueryOf(const Arguments& arguments) {
  return WindowQuery{arguments.Option(L"-w"), arguments.Number(L"-p", 0), arguments.options.count(L"-a") > 0};
}

HWND FirstWindow(const Arguments& arguments) {
  auto windows = TopLevelWindows(QueryOf(arguments));
  return windows.empty() ? nullptr : windows.front();
}

int List(const Arguments& arguments) {
  for (HWND window : TopLevelWindows(QueryOf(arguments))) {
    PrintWindow(window);
    for (HWND control : ChildControls(window)) PrintControl(control);
  }
  for (HWND box : MessageBoxes()) PrintMessageBox(box);
  return kFound;
}

std::string Hex(LONG value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%08lx", static_cast<unsigned long>(value));
  return text;
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int Layout(const Arguments& arguments) {
  WindowQuery query = QueryOf(arguments);
  query.include_hidden = true;
  const std::string dpi = std::to_string(ScreenDpi());
  for (HWND window : TopLevelWindows(query)) {
    if (QlxNameOf(window).empty()) continue;
    RECT client{};
    GetClientRect(window, &client);
    Print("page name=" + Shown(QlxNameOf(window)) + " dpi=" + dpi + " client=" + std::to_string(client.right) + "x" +
          std::to_string(client.bottom));
    int depth = 0;
    for (HWND control : StackedControls(window))
      Print("stacked " + std::to_string(depth++) + " name=" + Shown(QlxNameOf(control)) + " kind=" + KindOf(control) +
            " rect=" + PlaceOf(control) + " style=" + Hex(GetWindowLongW(control, GWL_STYLE)) +
            " text=" + Shown(WindowTextOf(control)));
  }
  return kFound;
}

int Wait(const Arguments& arguments) {
  HWND window = nullptr;
  if (!WaitUntil([&] { return (window = FirstWindow(arguments)) != nullptr; }, arguments.Number(L"-t", 10000)))
    return NotFound("timeout");
  PrintWindow(window);
  return kFound;
}

int Gone(const Arguments& arguments) {
  if (!WaitUntil([&] { return FirstWindow(arguments) == nullptr; }, arguments.Number(L"-t", 10000)))
    return NotFound("timeout");
  Print("gone");
  return kFound;
}

// Runs act on the control named by -c in the window named by -w.
int OnControl(const Arguments& arguments, const std::function<int(HWND)>& act) {
  HWND window = FirstWindow(arguments);
  HWND control = window ? FindControl(window, arguments.Option(L"-c")) : nullptr;
  if (!control) return NotFound("not found");
  return act(control);
}

int Text(const Arguments& arguments) {
  return OnControl(arguments, [](HWND control) {
    Print(platform::FromWide(WindowTextOf(control)));
    return kFound;
  });
}

int WaitText(const Arguments& arguments) {
  if (arguments.positional.size() != 1) return kUsage;
  return OnControl(arguments, [&](HWND control) {
    const std::wstring& wanted = arguments.positional[0];
    const bool matched = WaitUntil([&] { return WindowTextOf(control) == wanted; }, arguments.Number(L"-t", 10000));
    Print(matched ? "matched" : "timeout text=" + Shown(WindowTextOf(control)));
    return matched ? kFound : kNotFound;
  });
}

int Chord(const Arguments& arguments) {
  if (arguments.positional.size() != 1 || arguments.positional[0].size() != 1) return kUsage;
  bool front = true;
  if (arguments.options.count(L"-w")) {
    HWND window = FirstWindow(arguments);
    if (!window) return NotFound("not found");
    front = BringToFront(window);
  }
  HoldShiftChord(arguments.positional[0][0], arguments.Number(L"-h", 200));
  Print(std::string("chord foreground=") + (front ? "1" : "0"));
  return kFound;
}

int Click(const Arguments& arguments) {
  return OnControl(arguments, [](HWND control) {
    PostClick(control);
    Print("clicked");
    return kFound;
  });
}

int Type(const Arguments& arguments) {
  if (arguments.positional.size() != 1) return kUsage;
  return OnControl(arguments, [&](HWND control) {
    const bool done = ReplaceText(control, arguments.positional[0]);
    Print(done ? "typed" : "timeout");
    return done ? kFound : kNotFound;
  });
}

int Keys(const Arguments& arguments) {
  if (arguments.positional.size() != 1) return kUsage;
  return OnControl(arguments, [&](HWND control) {
    BringToFront(GetAncestor(control, GA_ROOT));
    TypeKeys(control, arguments.positional[0], arguments.Number(L"-h", 200));
    Print("keys typed");
    return kFound;
  });
}

int Tab(const Arguments& arguments) {
  HWND window = FirstWindow(arguments);
  if (!window) return NotFound("not found");
  BringToFront(window);
  PressTab();
  Print("tab pressed");
  return kFound;
}

int Tick(const Arguments& arguments) {
  if (arguments.positional.size() != 2) return kUsage;
  return OnControl(arguments, [&](HWND control) {
    const bool done = TickListItem(control, std::stoi(arguments.positional[0]), arguments.positional[1] == L"1");
    Print(done ? "ticked" : "failed");
    return done ? kFound : kNotFound;
  });
}

int Close(const Arguments& arguments) {
  HWND window = FirstWindow(arguments);
  if (!window) return NotFound("not found");
  RequestClose(window);
  Print("close requested");
  return kFound;
}

int Answer(const Arguments& arguments) {
  if (arguments.positional.size() != 1) return kUsage;
  HWND box = nullptr;
  const bool shown = WaitUntil(
      [&] {
        auto boxes = MessageBoxes();
        box = boxes.empty() ? nullptr : boxes.front();
        return box != nullptr;
      },
      arguments.Number(L"-t", 10000));
  if (!shown) return NotFound("timeout");
  PrintMessageBox(box);
  if (!PressMessageBoxButton(box, arguments.positional[0])) return NotFound("no such button");
  Print("answered");
  return kFound;
}

int Run(const Arguments& arguments) {
  static const std::map<std::wstring, int (*)(const Arguments&)> commands = {
      {L"list", List},   {L"wait", Wait},   {L"gone", Gone},   {L"text", Text},   {L"waittext", WaitText},
      {L"chord", Chord}, {L"click", Click}, {L"type", Type},   {L"tick", Tick},   {L"close", Close},
      {L"answer", Answer}, {L"keys", Keys}, {L"tab", Tab}, {L"layout", Layout},
  };
  auto command = commands.find(arguments.command);
  if (command == commands.end()) return kUsage;
  return command->second(arguments);
}

}  // namespace
}  // namespace qlx::uidriver

int wmain(int argc, wchar_t** argv) {
  const int status = qlx::uidriver::Run(qlx::uidriver::Parse(argc, argv));
  if (status == 2) qlx::uidriver::Print("usage: see the comment at the top of uidriver_main.cpp");
  return status;
}
