#pragma once
// The version list of both programs' version pages: one check-box item per detected
// AutoCAD version, each bound to its platform section. Only an item detection found
// selectable can carry a tick, whatever its text ends with.
#include <vector>

#include "config/platform_detection.h"
#include "platform/ui.h"

namespace qlx::wizard {

class VersionList {
 public:
  // Guards the list's ticks from now on.
  explicit VersionList(platform::CheckList& list);

  // Lists the items in order, the selectable ones ticked.
  void Fill(const std::vector<VersionItem>& items);
  // The rows Fill shows: each item's text, ticked when it is selectable.
  static std::vector<platform::CheckList::Item> FirstRows(const std::vector<VersionItem>& items);

  const std::vector<VersionItem>& Items() const { return items_; }
  bool IsTicked(int index) const { return list_.IsTicked(index); }
  // Platform sections of the ticked items, in list order.
  std::vector<int> TickedSections() const;

 private:
  void KeepUnselectableUnticked(int index);

  platform::CheckList& list_;
  std::vector<VersionItem> items_;
};

}  // namespace qlx::wizard
