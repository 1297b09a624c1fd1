/*
 * Builds the two common kinds of step: one that changes the page and yields, and one that carries
 * an action and yields only when asked.
 */
#include "engine/plan.h"

namespace qlx::engine {

Step ShowStep(std::optional<int> progress, const std::string& status) {
  Step step;
  step.progress = progress;
  // An empty status leaves the field unset, which is not the same as showing an empty one.
  if (!status.empty()) step.status = status;
  step.yield = true;
  return step;
}

Step ActionStep(Action action, bool yield) {
  Step step;
  step.action = std::move(action);
  step.yield = yield;
  return step;
}

std::string HeadingText(const std::string& text, int blanks) { return std::string(blanks, ' ') + text; }

}  // namespace qlx::engine
