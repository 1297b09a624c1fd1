#include "wizard/version_list.h"

namespace qlx::wizard {

VersionList::VersionList(platform::CheckList& list) : list_(list) {
  list_.OnItemCheck([this](int index) { KeepUnselectableUnticked(index); });
}

// One rebuild of the drawn list for all items: hundreds of sections must not cost one
// rebuild per item.
void VersionList::Fill(const std::vector<VersionItem>& items) {
  items_ = items;
  list_.SetItems(FirstRows(items));
}

std::vector<platform::CheckList::Item> VersionList::FirstRows(const std::vector<VersionItem>& items) {
  std::vector<platform::CheckList::Item> rows;
  rows.reserve(items.size());
  for (const VersionItem& item : items) rows.push_back({item.text, item.selectable});
  return rows;
}

void VersionList::KeepUnselectableUnticked(int index) {
  if (list_.IsTicked(index) && !items_[static_cast<size_t>(index)].selectable) list_.SetTicked(index, false);
}

std::vector<int> VersionList::TickedSections() const {
  std::vector<int> ticked;
  for (int i = 0; i < list_.Count(); ++i) {
    if (list_.IsTicked(i)) ticked.push_back(items_[static_cast<size_t>(i)].sectionNumber);
  }
  return ticked;
}

}  // namespace qlx::wizard
