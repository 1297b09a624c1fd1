#include <windows.h>

#include "platform/win32/unique_handle.h"
#include "platform/worker_thread.h"

namespace qlx::platform {

// Every hand-over goes through one slim lock and its condition variable, which wait in
// user space: under Wine an event costs a round trip to the server at each set and each
// wait, as much as a file's open. What one side wrote before releasing the lock is seen
// by the other after taking it.
struct WorkerThread::Thread {
  SRWLOCK lock = SRWLOCK_INIT;
  CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
  std::function<void()> job;
  bool jobReady = false;
  bool busy = false;
  bool ending = false;
  UniqueHandle handle;
  bool unstartable = false;

  static DWORD WINAPI RunJobs(void* state) {
    auto& thread = *static_cast<Thread*>(state);
    AcquireSRWLockExclusive(&thread.lock);
    for (;;) {
      while (!thread.jobReady && !thread.ending) SleepConditionVariableSRW(&thread.changed, &thread.lock, INFINITE, 0);
      if (!thread.jobReady) break;
      thread.jobReady = false;
      ReleaseSRWLockExclusive(&thread.lock);
      thread.job();
      AcquireSRWLockExclusive(&thread.lock);
      thread.busy = false;
      WakeAllConditionVariable(&thread.changed);
    }
    ReleaseSRWLockExclusive(&thread.lock);
    return 0;
  }

  template <class Change>
  void Hand(const Change& change) {
    AcquireSRWLockExclusive(&lock);
    change(*this);
    ReleaseSRWLockExclusive(&lock);
    WakeAllConditionVariable(&changed);
  }
};

WorkerThread::WorkerThread() : thread_(std::make_unique<Thread>()) {}

WorkerThread::~WorkerThread() {
  if (!thread_->handle) return;
  Wait();
  thread_->Hand([](Thread& thread) { thread.ending = true; });
  WaitForSingleObject(thread_->handle.get(), INFINITE);
}

void WorkerThread::Start(std::function<void()> job) {
  Wait();
  Thread& thread = *thread_;
  if (!thread.handle && !thread.unstartable) {
    thread.handle.reset(CreateThread(nullptr, 0, Thread::RunJobs, &thread, 0, nullptr));
  }
  if (!thread.handle) {
    thread.unstartable = true;
    job();
    return;
  }
  thread.Hand([&job](Thread& held) {
    held.job = std::move(job);
    held.jobReady = true;
    held.busy = true;
  });
}

void WorkerThread::Wait() {
  Thread& thread = *thread_;
  AcquireSRWLockExclusive(&thread.lock);
  while (thread.busy) SleepConditionVariableSRW(&thread.changed, &thread.lock, INFINITE, 0);
  ReleaseSRWLockExclusive(&thread.lock);
}

}  // namespace qlx::platform
