#include <exception>

#include "platform/exit_code.h"
#include "platform/ui.h"
#include "platform/ui_native.h"

namespace qlx::platform::native {
namespace {

int g_boundary_depth = 0;

class DepthGuard {
 public:
  DepthGuard() { ++g_boundary_depth; }
  ~DepthGuard() { --g_boundary_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

// A failure nobody handled ends the program the way an unhandled run-time error does:
// the user sees its description first.
[[noreturn]] void ReportAndEnd(const std::string& description) {
  ShowMessageBox(description, "错误", MessageIcon::Error, MessageButtons::Ok);
  EndProgram(kExitFatalError);
}

}  // namespace

void RunAtBoundary(const std::function<void()>& action) {
  if (!action || ProgramHasEnded()) return;
  DepthGuard depth;
  try {
    try {
      action();
    } catch (const ProgramEndSignal&) {
      throw;
    } catch (const std::exception& failure) {
      ReportAndEnd(failure.what());
    } catch (...) {
      ReportAndEnd("未知错误");
    }
  } catch (const ProgramEndSignal&) {
    // Only the outermost boundary stops the unwinding: code between two boundaries
    // must not go on after the end of the program.
    if (g_boundary_depth > 1) throw;
  }
}

}  // namespace qlx::platform::native
