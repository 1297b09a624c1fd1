#pragma once
// One thread kept for a series of jobs handed to it one at a time, so that a job costs
// no thread start (under Wine a start attaches every loaded library to the new thread).
#include <functional>
#include <memory>

namespace qlx::platform {

class WorkerThread {
 public:
  WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  // Waits for the job in hand, then ends the thread.
  ~WorkerThread();

  // Starts job on the thread (made at the first job) once the previous one is done.
  // Where no thread can be started it runs at once, on the caller's thread (the host
  // build always does so). The job must not throw.
  void Start(std::function<void()> job);
  // Returns once the job started last is done; afterwards everything it wrote may be read.
  void Wait();

 private:
  struct Thread;
  std::unique_ptr<Thread> thread_;
};

}  // namespace qlx::platform
