#pragma once
// What every fuzz target shares: a property check that stops the run (libFuzzer and
// the replay test both see the abort), and the input split into parts.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#define QLX_FUZZ_CHECK(condition)                                                  \
  do {                                                                             \
    if (!(condition)) {                                                            \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                \
    }                                                                              \
  } while (false)

namespace qlx::fuzz {

// The input cut at every NUL, so one input carries several texts.
inline std::vector<std::string> SplitAtNul(std::string_view input, size_t maxParts) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (parts.size() + 1 < maxParts) {
    const size_t end = input.find('\0', start);
    if (end == std::string_view::npos) break;
    parts.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  parts.emplace_back(input.substr(start));
  return parts;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace qlx::fuzz
