#include "wizard/version_list.h"

namespace qlx::wizard {

VersionList::VersionList(platform::CheckList& list) : list_(list) {
  list_.OnItemCheck([this](int index) { KeepUnselectableUnticked(index); });
}

void VersionList::Fill(const std::vector<VersionItem>& items) {
  for (const VersionItem& item : items) {
    items_.push_back(item);
    list_.AddItem(item.text);
  }
  for (int i = 0; i < list_.Count(); ++i) list_.SetTicked(i, items_[static_cast<size_t>(i)].selectable);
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
