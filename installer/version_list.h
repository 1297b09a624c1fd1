#pragma once
// The rules of a version list, apart from how it is drawn: each item stands for its own
// platform section, and detection alone says whether the user may tick it (an item text
// such as "中文版(64位)" may well end in ")" without carrying a status).
#include <vector>

#include "config/platform_detection.h"
#include "platform/ui.h"

namespace qlx::installer {

class VersionList {
 public:
  VersionList() = default;
  explicit VersionList(std::vector<VersionItem> items) : items_(std::move(items)) {}

  // The items as a fresh run shows them: every selectable item ticked, no other.
  std::vector<platform::CheckList::Item> WithFirstTicks() const;

  // Whether item `index` may stay ticked.
  bool IsSelectable(int index) const;

  // Platform sections of the items ticked in `list`, in list order.
  std::vector<int> TickedSections(const platform::CheckList& list) const;

 private:
  std::vector<VersionItem> items_;
};

}  // namespace qlx::installer
