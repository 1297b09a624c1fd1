#include "engine/plan.h"

namespace qlx::engine {

bool ShowsOnly(const Step& step) { return std::holds_alternative<std::monostate>(step.action); }

}  // namespace qlx::engine
