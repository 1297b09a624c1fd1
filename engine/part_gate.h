#pragma once
// Which parts of a plan had a failure, for the steps that may run only after parts that
// went through whole (engine/plan.h: Step::beginsPart, Step::needsCleanParts). A step
// failed when it left a place not handled: whatever the runner counts toward the notice
// of places not copied or removed counts here, without a second list of failures.
#include <optional>
#include <set>
#include <string>

#include "engine/plan.h"

namespace qlx::engine {

class PartGate {
 public:
  // Before the step runs: the part it begins, if any, becomes the current one. Returns
  // why the step must not run, or nullopt.
  std::optional<std::string> Enter(const Step& step);
  // After the step ran: whether it left places not handled.
  void Leave(bool failed);

 private:
  std::optional<int> current_;
  std::set<int> failed_;
};

}  // namespace qlx::engine
