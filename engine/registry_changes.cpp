#include "engine/registry_changes.h"

namespace qlx::engine {

namespace {

constexpr uint32_t kKeyNotFound = 2;  // ERROR_FILE_NOT_FOUND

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

}  // namespace qlx::engine
