#include "engine/registry_changes.h"

#include "platform/system_error.h"

namespace qlx::engine {

namespace {

constexpr uint32_t kKeyNotFound = 2;  // ERROR_FILE_NOT_FOUND

// "1 profile", "3 profiles".
std::string Counted(int count, const char* what) { return std::to_string(count) + " " + what + (count == 1 ? "" : "s"); }

}  // namespace

void RegChanges::Count(const std::string& place, const RegChange& change) {
  switch (change.kind) {
    case RegChange::Made: ++made; return;
    case RegChange::AlreadySo: ++alreadySo; return;
    case RegChange::NothingThere:
    case RegChange::HasSubkeys: ++nothingThere; return;
    case RegChange::Failed: failures.push_back({place, change.error}); return;
  }
}

void RegChanges::CountWrite(const std::string& place, const RegChange& change) {
  Count(place, change.kind == RegChange::NothingThere ? RegChange{RegChange::Failed, kKeyNotFound} : change);
}

std::string Counts(const RegChanges& changes, const ChangeWords& words) {
  std::string text;
  const auto part = [&](int count, const char* word) {
    if (count) text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + word;
  };
  part(changes.made, words.made);
  part(changes.alreadySo, words.alreadySo);
  part(changes.nothingThere, words.nothingThere);
  part(static_cast<int>(changes.failures.size()), "failed");
  return text;
}

std::string Tally(const RegChanges& changes, const ChangeWords& words) {
  if (changes.Total() != 1 || !changes.failures.empty()) return Counts(changes, words);
  return changes.made ? words.made : changes.alreadySo ? words.alreadySo : words.nothingThere;
}

std::string FailureText(const RegFailure& failure) {
  return failure.error ? platform::SystemErrorText(failure.error) : "the value read back differs";
}

std::string Reach(int profiles, int users) { return Counted(profiles, "profile") + " of " + Counted(users, "user"); }

}  // namespace qlx::engine
