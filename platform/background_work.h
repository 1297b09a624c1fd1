#pragma once
// Work that runs beside the user-interface thread from the moment it is started, for
// answers the program needs later and should not wait for idly.
#include <functional>
#include <memory>

namespace qlx::platform {

class BackgroundWork {
 public:
  // Starts `work` on a thread of its own. Where no thread can be started it runs at
  // once, on the caller's thread (the host build always does so).
  explicit BackgroundWork(std::function<void()> work);
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  // Waits for the work.
  ~BackgroundWork();

  // Returns once the work is done; afterwards everything it wrote may be read.
  void Join();

 private:
  struct Thread;
  std::unique_ptr<Thread> thread_;
};

}  // namespace qlx::platform
