/*
 * Supplies repeatable random numbers: queued ones first, then a sequence computed from a counter,
 * all under one mutex.
 */
#include <deque>
#include <mutex>

#include "platform/headless/random_control.h"
#include "platform/random.h"

namespace qlx::platform {

namespace {

struct RandomSource {
  std::mutex mutex;
  std::deque<uint64_t> queued;
  uint64_t counter = 0;
};

RandomSource& Source() {
  static RandomSource source;
  return source;
}

// splitmix64: well spread numbers from a counter.
uint64_t Spread(uint64_t value) {
  // Without this addition the counter value 0 would come out as 0, since the shifts and products
  // below leave 0 unchanged.
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

}  // namespace

uint64_t RandomNumber() {
  RandomSource& source = Source();
  std::lock_guard lock(source.mutex);
  // Queued numbers do not advance the counter, so the fixed sequence goes on where it stopped.
  if (source.queued.empty()) return Spread(source.counter++);
  const uint64_t number = source.queued.front();
  source.queued.pop_front();
  return number;
}

namespace headless {

void QueueRandomNumbers(std::vector<uint64_t> numbers) {
  RandomSource& source = Source();
  std::lock_guard lock(source.mutex);
  source.queued.insert(source.queued.end(), numbers.begin(), numbers.end());
}

void ResetRandomSource() {
  RandomSource& source = Source();
  std::lock_guard lock(source.mutex);
  // Cleared field by field because the mutex held here cannot be assigned.
  source.queued.clear();
  source.counter = 0;
}

}  // namespace headless

}  // namespace qlx::platform
