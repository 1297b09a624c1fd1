#include "platform/single_instance.h"

#include <map>

#include "platform/text.h"

namespace qlx::platform {

namespace {

// Stands in for the named kernel object: how many live holders each name has in
// this test process.
std::map<std::string, int>& Holders() {
  static std::map<std::string, int> holders;
  return holders;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name) : name_(AsciiUpper(name)) {
  anotherCopyRunning_ = Holders()[name_]++ > 0;
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : handle_(other.handle_), name_(std::move(other.name_)), anotherCopyRunning_(other.anotherCopyRunning_) {
  other.name_.clear();
}

SingleInstance::~SingleInstance() {
  if (!name_.empty() && --Holders()[name_] == 0) Holders().erase(name_);
}

}  // namespace qlx::platform
