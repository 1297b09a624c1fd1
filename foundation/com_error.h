#pragma once
// An error raised the way a COM object raises one: a number, a description and the
// source that raised it.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qlx {

// Errors of our own objects are numbered from the platform's object-error base.
constexpr uint32_t kObjectErrorBase = 0x80040000u;

class ComError : public std::runtime_error {
 public:
  ComError(uint32_t number, const std::string& description, const std::string& source)
      : std::runtime_error(description), number_(number), source_(source) {}

  uint32_t number() const { return number_; }
  std::string description() const { return what(); }
  const std::string& source() const { return source_; }

 private:
  uint32_t number_;
  std::string source_;
};

}  // namespace qlx
