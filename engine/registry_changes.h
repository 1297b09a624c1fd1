#pragma once
// The registry changes of one step, tallied place by place: what its log line says and
// which places the final notice names.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/registry_ops.h"

namespace qlx::engine {

struct RegFailure {
  std::string place;   // the key, or the key and [value], as the log writes it
  uint32_t error = 0;  // Windows' number; 0 when the value read back differs
};

struct RegChanges {
  int made = 0;
  int alreadySo = 0;
  int nothingThere = 0;
  std::vector<RegFailure> failures;

  void Count(const std::string& place, const RegChange& change);
  // A write that must land: a key that is not there is a failure too.
  void CountWrite(const std::string& place, const RegChange& change);
  int Total() const { return made + alreadySo + nothingThere + static_cast<int>(failures.size()); }
};

}  // namespace qlx::engine
