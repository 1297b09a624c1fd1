#pragma once
// The in-memory registry's data: keys with sub-keys and values, names compared without
// letter case and sub-keys kept in the order Windows enumerates them (by upper-case
// name), so that the stand-in lists keys exactly as the real registry does.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/text.h"

namespace qlx::platform::headless {

// Lookups hand out plain pointers, valid while the state lock is held; an open key
// holds its node with shared_from_this, so a deleted key outlives its handles.
class RegistryNode : public std::enable_shared_from_this<RegistryNode> {
 public:
  explicit RegistryNode(std::string name) : name_(std::move(name)) {}
  RegistryNode(const RegistryNode&) = delete;
  RegistryNode& operator=(const RegistryNode&) = delete;

  const std::string& Name() const { return name_; }

  RegistryNode* Child(const std::string& name) const;
  // Returns the existing child of that name, or a new one.
  RegistryNode* AddChild(const std::string& name);
  // Links a tree made elsewhere in as a child under its own name, replacing none.
  RegistryNode* AdoptChild(std::shared_ptr<RegistryNode> child);
  // Unlinks the child and marks it deleted; open handles to it then fail.
  void RemoveChild(const std::string& name);
  bool HasChildren() const { return !children_.empty(); }
  // The child at index in enumeration order, or nullptr past the end.
  std::shared_ptr<RegistryNode> ChildAt(size_t index) const;
  std::vector<std::shared_ptr<RegistryNode>> Children() const;

  const RegValue* FindValue(const std::string& name) const;
  void SetValue(const std::string& name, RegValue value);
  bool RemoveValue(const std::string& name);
  const std::vector<std::pair<std::string, RegValue>>& Values() const { return values_; }

  bool Deleted() const { return deleted_; }

  // The key with every key below it and their values, as new nodes no handle points to.
  std::shared_ptr<RegistryNode> CopyTree() const;
  // The same under another name for the top key.
  std::shared_ptr<RegistryNode> CopyTreeNamed(const std::string& name) const;

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<RegistryNode>, LessIgnoreCase> children_;
  std::vector<std::pair<std::string, RegValue>> values_;
  bool deleted_ = false;
};

}  // namespace qlx::platform::headless
