#pragma once
// Test control of the headless random source (platform/random.h): tests that must know
// a name beforehand say which numbers come next.
#include <cstdint>
#include <vector>

namespace qlx::platform::headless {

// These numbers first, in order; then a fixed sequence, so runs repeat.
void QueueRandomNumbers(std::vector<uint64_t> numbers);
void ResetRandomSource();

}  // namespace qlx::platform::headless
