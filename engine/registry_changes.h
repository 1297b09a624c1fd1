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

// How changes read in the log, in the words of their kind.
struct ChangeWords {
  const char* made;
  const char* alreadySo;
  const char* nothingThere;
};
inline constexpr ChangeWords kWritten{"written", "already so", "nothing to do"};
inline constexpr ChangeWords kCreated{"created", "there already", "nothing to do"};
inline constexpr ChangeWords kAdded{"added", "there already", "without the key"};
inline constexpr ChangeWords kRemoved{"removed", "without it", "nothing to remove"};

// Every kind that happened, counted: "3 written, 1 already so, 1 failed".
std::string Counts(const RegChanges& changes, const ChangeWords& words);
// One change as its word alone ("written"), several counted.
std::string Tally(const RegChanges& changes, const ChangeWords& words);
// Windows' text for the failure, or that the value read back differs.
std::string FailureText(const RegFailure& failure);
// "1 profile of 2 users".
std::string Reach(int profiles, int users);

}  // namespace qlx::engine
