#include "platform/headless/registry_tree.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"

namespace qlx::platform::headless {

RegistryNode* RegistryNode::Child(const std::string& name) const {
  auto it = children_.find(name);
  return it == children_.end() ? nullptr : it->second.get();
}

RegistryNode* RegistryNode::AddChild(const std::string& name) {
  // Indexing inserts an empty slot for a new name, so the null test tells new from existing.
  auto& slot = children_[name];
  if (!slot) slot = std::make_shared<RegistryNode>(name);
  return slot.get();
}

void RegistryNode::RemoveChild(const std::string& name) {
  auto it = children_.find(name);
  if (it == children_.end()) return;
  // Marked before the erase, which may free the node and invalidates the iterator.
  it->second->deleted_ = true;
  children_.erase(it);
}

RegistryNode* RegistryNode::AdoptChild(std::shared_ptr<RegistryNode> child) {
  auto& slot = children_[child->Name()];
  if (!slot) slot = std::move(child);
  return slot.get();
}

std::shared_ptr<RegistryNode> RegistryNode::CopyTree() const { return CopyTreeNamed(name_); }

std::shared_ptr<RegistryNode> RegistryNode::CopyTreeNamed(const std::string& name) const {
  auto copy = std::make_shared<RegistryNode>(name);
  for (const auto& [name, child] : children_) copy->children_.emplace(name, child->CopyTree());
  copy->values_ = values_;
  copy->deleted_ = deleted_;
  return copy;
}

std::shared_ptr<RegistryNode> RegistryNode::ChildAt(size_t index) const {
  if (index >= children_.size()) return nullptr;
  return std::next(children_.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

std::vector<std::shared_ptr<RegistryNode>> RegistryNode::Children() const {
  std::vector<std::shared_ptr<RegistryNode>> out;
  for (const auto& entry : children_) out.push_back(entry.second);
  return out;
}

// The result points into values_, so adding or removing a value can invalidate it.
const RegValue* RegistryNode::FindValue(const std::string& name) const {
  for (const auto& [valueName, value] : values_) {
    if (EqualsIgnoreCase(valueName, name)) return &value;
  }
  return nullptr;
}

void RegistryNode::SetValue(const std::string& name, RegValue value) {
  for (auto& [valueName, stored] : values_) {
    if (EqualsIgnoreCase(valueName, name)) {
      // Replacing keeps position and spelling: setting "PATH" over "Path" leaves the name "Path".
      stored = std::move(value);
      return;
    }
  }
  values_.emplace_back(name, std::move(value));
}

bool RegistryNode::RemoveValue(const std::string& name) {
  auto it = std::find_if(values_.begin(), values_.end(),
                         [&](const auto& entry) { return EqualsIgnoreCase(entry.first, name); });
  if (it == values_.end()) return false;
  values_.erase(it);
  return true;
}

}  // namespace qlx::platform::headless
