#pragma once
// Finding and describing the windows of the programs under test, from another process.
#include <windows.h>

#include <string>
#include <vector>

namespace qlx::uidriver {

// A page is matched by the name the program gave it (Form1) or by a part of its title.
struct WindowQuery {
  std::wstring nameOrText;
  DWORD process_id = 0;  // 0: any process
  bool include_hidden = false;
};

std::wstring WindowTextOf(HWND window);
std::wstring ClassOf(HWND window);
std::wstring QlxNameOf(HWND window);  // "" when the program gave it no name
DWORD ProcessOf(HWND window);

std::vector<HWND> TopLevelWindows(const WindowQuery& query);
std::vector<HWND> ChildControls(HWND window);
// The direct children from the top of the stacking order down.
std::vector<HWND> StackedControls(HWND window);
// A control by its name (command2) or its exact text; null when none matches.
HWND FindControl(HWND window, const std::wstring& nameOrText);
// Visible message boxes (dialog class #32770) of any process.
std::vector<HWND> MessageBoxes();

// Items of a ListView in another process, read through memory lent in that process.
struct ListItem {
  std::wstring text;
  bool ticked = false;
};
std::vector<ListItem> ListItemsOf(HWND list);
bool TickListItem(HWND list, int index, bool ticked);

}  // namespace qlx::uidriver
