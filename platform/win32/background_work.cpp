/*
 * Runs a function on its own thread and waits for it in Join() or the destructor, so the function
 * never outlives this object.
 */
#include <windows.h>

#include "platform/background_work.h"
#include "platform/win32/unique_handle.h"

namespace qlx::platform {

struct BackgroundWork::Thread {
  std::function<void()> work;
  UniqueHandle handle;
};

namespace {

DWORD WINAPI RunWork(void* thread) {
  static_cast<std::function<void()>*>(thread)->operator()();
  return 0;
}

}  // namespace

BackgroundWork::BackgroundWork(std::function<void()> work) : thread_(std::make_unique<Thread>()) {
  thread_->work = std::move(work);
  // The work is stored beforehand because the thread may start at once and reads it through this
  // pointer.
  thread_->handle.reset(CreateThread(nullptr, 0, RunWork, &thread_->work, 0, nullptr));
  // Without a thread the work runs here, before the constructor returns.
  if (!thread_->handle) thread_->work();
}

BackgroundWork::~BackgroundWork() { Join(); }

void BackgroundWork::Join() {
  // No thread was made, or it was already joined.
  if (!thread_->handle) return;
  WaitForSingleObject(thread_->handle.get(), INFINITE);
  thread_->handle.reset();
}

}  // namespace qlx::platform
