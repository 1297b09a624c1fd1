#include "engine/plan.h"

namespace qlx::engine {

std::string HeadingText(const std::string& text) { return std::string(62, ' ') + text; }

bool ShowsOnly(const Step& step) { return std::holds_alternative<std::monostate>(step.action); }

}  // namespace qlx::engine
