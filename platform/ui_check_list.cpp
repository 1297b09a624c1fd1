/*
 * A list of tickable texts with one current item, addressed by zero-based index. Access by index
 * goes through At(), which throws for an index outside the list; changes are stored before the
 * peer is refreshed.
 */
#include <stdexcept>

#include "platform/ui.h"

namespace qlx::platform {

CheckList::CheckList(Window& parent, std::string name, TwipsRect bounds)
    : Control(parent, ControlKind::CheckList, std::move(name), bounds, {}) {
  SetBackColor(Color::System(SystemColor::Window));
  SetForeColor(Color::System(SystemColor::WindowText));
}

const CheckList::Item& CheckList::At(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("list item " + std::to_string(index));
  return items_[static_cast<size_t>(index)];
}

int CheckList::AddItem(const std::string& text) {
  items_.push_back(Item{text, false});
  RefreshPeer(kAspectItems);
  // The index of the new item: 0 for the first one added.
  return Count() - 1;
}

void CheckList::SetItems(std::vector<Item> items) {
  items_ = std::move(items);
  // The old index could point past the new items, so none is current (-1).
  current_ = -1;
  RefreshPeer(kAspectItems);
}

void CheckList::Clear() {
  items_.clear();
  current_ = -1;
  RefreshPeer(kAspectItems);
}

const std::string& CheckList::ItemText(int index) const { return At(index).text; }

bool CheckList::IsTicked(int index) const { return At(index).ticked; }

void CheckList::SetTicked(int index, bool ticked) {
  // At() has checked the range here, so the plain indexing below is within bounds.
  if (At(index).ticked == ticked) return;
  items_[static_cast<size_t>(index)].ticked = ticked;
  RefreshPeer(kAspectChecked);
  if (on_item_check_) on_item_check_(index);
}

void CheckList::SetCurrentIndex(int index) {
  // Called only for its exception; -1 is let through and means no current item.
  if (index != -1) At(index);
  if (index == current_) return;
  current_ = index;
  RefreshPeer(kAspectValue);
}

}  // namespace qlx::platform
