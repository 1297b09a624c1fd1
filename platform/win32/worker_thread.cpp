#include <windows.h>

#include "platform/win32/unique_handle.h"
#include "platform/worker_thread.h"

namespace qlx::platform {

// The events order every hand-over: what one side wrote before setting one is seen by
// the other after waiting for it.
struct WorkerThread::Thread {
  std::function<void()> job;
  bool ending = false;
  bool busy = false;
  UniqueHandle jobReady{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  UniqueHandle jobDone{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  UniqueHandle handle;
  bool unstartable = false;

  static DWORD WINAPI RunJobs(void* state) {
    auto& thread = *static_cast<Thread*>(state);
    for (;;) {
      WaitForSingleObject(thread.jobReady.get(), INFINITE);
      if (thread.ending) return 0;
      thread.job();
      SetEvent(thread.jobDone.get());
    }
  }
};

WorkerThread::WorkerThread() : thread_(std::make_unique<Thread>()) {}

WorkerThread::~WorkerThread() {
  if (!thread_->handle) return;
  Wait();
  thread_->ending = true;
  SetEvent(thread_->jobReady.get());
  WaitForSingleObject(thread_->handle.get(), INFINITE);
}

void WorkerThread::Start(std::function<void()> job) {
  Wait();
  Thread& thread = *thread_;
  if (!thread.handle && !thread.unstartable && thread.jobReady && thread.jobDone) {
    thread.handle.reset(CreateThread(nullptr, 0, Thread::RunJobs, &thread, 0, nullptr));
  }
  if (!thread.handle) {
    thread.unstartable = true;
    job();
    return;
  }
  thread.job = std::move(job);
  thread.busy = true;
  SetEvent(thread.jobReady.get());
}

void WorkerThread::Wait() {
  if (!thread_->busy) return;
  WaitForSingleObject(thread_->jobDone.get(), INFINITE);
  thread_->busy = false;
}

}  // namespace qlx::platform
