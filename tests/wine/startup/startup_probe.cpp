// Times programs from their process start to their first visible top-level window, in
// one Windows process so that no second program start blurs the figure.
//
//   startup_probe RUNS PROGRAM_A PROGRAM_B
//
// Runs A and B in turn, RUNS times each after one warm-up of each, ends every run as
// soon as its window is up, and prints each run's milliseconds, both medians and the
// median of the ratios A/B taken pair by pair.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/unique_handle.h"

namespace {

using qlx::platform::UniqueHandle;

struct Search {
  DWORD processId;
  bool found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM state) {
  auto* search = reinterpret_cast<Search*>(state);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) {
    search->found = true;
    return FALSE;
  }
  return TRUE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds until the program shows a window; negative when it never does (30 s).
double TimeToWindow(const std::wstring& program) {
  std::wstring commandLine = L"\"" + program + L"\"";
  const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  LARGE_INTEGER begin;
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &started)) {
    return -1;
  }
  UniqueHandle process(started.hProcess);
  UniqueHandle thread(started.hThread);
  Search search{started.dwProcessId, false};
  LARGE_INTEGER now = begin;
  while (!search.found && Seconds(begin, now) < 30) {
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    QueryPerformanceCounter(&now);
    if (!search.found) Sleep(2);
  }
  TerminateProcess(process.get(), 0);
  WaitForSingleObject(process.get(), 10000);
  return search.found ? Seconds(begin, now) * 1000 : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::printf("usage: startup_probe RUNS PROGRAM_A PROGRAM_B\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  TimeToWindow(argv[2]);
  TimeToWindow(argv[3]);
  std::vector<double> a, b, ratios;
  for (int run = 0; run < runs; ++run) {
    a.push_back(TimeToWindow(argv[2]));
    b.push_back(TimeToWindow(argv[3]));
    if (a.back() < 0 || b.back() < 0) {
      std::printf("run %d: a program showed no window\n", run + 1);
      return 1;
    }
    ratios.push_back(a.back() / b.back());
    std::printf("run %d: A %.1f ms, B %.1f ms, A/B %.2f\n", run + 1, a.back(), b.back(), ratios.back());
  }
  std::printf("median: A %.1f ms, B %.1f ms, A/B %.2f\n", Median(a), Median(b), Median(ratios));
  return 0;
}
