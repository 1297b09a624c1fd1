#pragma once
// The window that shows the extraction's progress, made only once the extraction has
// taken half a second, so a small payload shows nothing, and never in a silent run.
#include <windows.h>

#include <cstdint>

namespace qlx::package {

class ProgressWindow {
 public:
  explicit ProgressWindow(bool allowed) : allowed_(allowed), start_(GetTickCount()) {}
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  void Show(uint64_t done, uint64_t total);

 private:
  void Create();

  bool allowed_;
  DWORD start_;
  HWND window_ = nullptr;
  HWND bar_ = nullptr;
  int shown_ = -1;
};

}  // namespace qlx::package
