/*
 * Translates between rows of the check list on screen and the detected versions, which share the
 * same index.
 */
#include "installer/version_list.h"

namespace qlx::installer {

std::vector<platform::CheckList::Item> VersionList::WithFirstTicks() const {
  std::vector<platform::CheckList::Item> shown;
  for (const VersionItem& item : items_) shown.push_back({item.text, item.selectable});
  return shown;
}

// The sign is tested before the cast, since -1 as size_t would be a huge index.
bool VersionList::IsSelectable(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) && items_[static_cast<size_t>(index)].selectable;
}

std::vector<int> VersionList::TickedSections(const platform::CheckList& list) const {
  std::vector<int> ticked;
  // Stops at the shorter of the two lists. A ticked row 0 whose item has section number 3 yields
  // 3, not 0.
  for (int i = 0; i < list.Count() && i < static_cast<int>(items_.size()); ++i) {
    if (list.IsTicked(i)) ticked.push_back(items_[static_cast<size_t>(i)].sectionNumber);
  }
  return ticked;
}

}  // namespace qlx::installer
