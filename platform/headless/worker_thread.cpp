#include "platform/worker_thread.h"

namespace qlx::platform {

// The host build runs each job at once, so tests see one order of events only.
struct WorkerThread::Thread {};

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() = default;

void WorkerThread::Start(std::function<void()> job) { job(); }

void WorkerThread::Wait() {}

}  // namespace qlx::platform
