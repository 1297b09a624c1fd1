#include "engine/part_gate.h"

namespace qlx::engine {

std::optional<std::string> PartGate::Enter(const Step& step) {
  if (step.beginsPart) current_ = step.beginsPart;
  for (const int part : step.needsCleanParts) {
    if (failed_.count(part) != 0) return "skipped: an earlier step of this part was not completed";
  }
  return std::nullopt;
}

void PartGate::Leave(bool failed) {
  if (failed && current_) failed_.insert(*current_);
}

}  // namespace qlx::engine
