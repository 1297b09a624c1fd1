#include "platform/background_work.h"

namespace qlx::platform {

// The host build runs the work at once, so tests see its answer as of the start.
struct BackgroundWork::Thread {};

BackgroundWork::BackgroundWork(std::function<void()> work) { work(); }

BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::Join() {}

}  // namespace qlx::platform
