#pragma once
// Every registry read and write of both programs. The view is the one the configuration
// names (ViewFromText); it is ignored under HKEY_USERS and while the 64-bit Windows flag
// is false. Failures are silent and show only in the result.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/registry.h"

namespace qlx {

using platform::RegRoot;
using platform::RegView;

// The configuration's text for a view, converted where the entry is read: "Win32" the
// 32-bit view, "" the default view (the 32-bit one on 64-bit Windows), any other text
// the 64-bit view.
RegView ViewFromText(const std::string& text);

// Process-wide 64-bit Windows flag; each program sets it at start-up.
void SetWindows64Flag(bool is64);
bool Windows64Flag();

void SetStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                    const std::string& text, RegView view);
std::string GetStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                           RegView view);
// AutoCAD keeps some lists as REG_EXPAND_SZ; rewriting one must keep its type and its
// %variables%. The text is read as GetStringValue reads it, never expanded; the type is
// kRegExpandSz for an expandable string and kRegSz for anything else, a missing value too.
struct TypedString {
  std::string text;
  platform::RegType type = platform::kRegSz;
};
TypedString GetTypedStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                RegView view);
// As SetStringValue, stored as kRegSz or kRegExpandSz.
void SetTypedStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                         const TypedString& value, RegView view);
void SetDwordValue(RegRoot root, const std::string& keyPath, const std::string& valueName, int32_t value,
                   RegView view);
platform::RegKey CreateKey(RegRoot root, const std::string& keyPath, RegView view);
bool EnumSubKeys(RegRoot root, const std::string& keyPath, std::vector<std::string>& names,
                 RegView view);
// Both reach existing keys only: a missing key is nothing to delete from, and nothing
// gets created.
void DeleteKey(RegRoot root, const std::string& keyPath, RegView view);
void DeleteValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                 RegView view);
int16_t CountSubKeys(RegRoot root, const std::string& keyPath, RegView view);

// The same, with the view as the configuration writes it.
inline void SetStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                           const std::string& text, const std::string& view) {
  SetStringValue(root, keyPath, valueName, text, ViewFromText(view));
}
inline std::string GetStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                  const std::string& view) {
  return GetStringValue(root, keyPath, valueName, ViewFromText(view));
}
inline TypedString GetTypedStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                       const std::string& view) {
  return GetTypedStringValue(root, keyPath, valueName, ViewFromText(view));
}
inline void SetTypedStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                const TypedString& value, const std::string& view) {
  SetTypedStringValue(root, keyPath, valueName, value, ViewFromText(view));
}
inline void SetDwordValue(RegRoot root, const std::string& keyPath, const std::string& valueName, int32_t value,
                          const std::string& view) {
  SetDwordValue(root, keyPath, valueName, value, ViewFromText(view));
}
inline platform::RegKey CreateKey(RegRoot root, const std::string& keyPath, const std::string& view) {
  return CreateKey(root, keyPath, ViewFromText(view));
}
inline bool EnumSubKeys(RegRoot root, const std::string& keyPath, std::vector<std::string>& names,
                        const std::string& view) {
  return EnumSubKeys(root, keyPath, names, ViewFromText(view));
}
inline void DeleteKey(RegRoot root, const std::string& keyPath, const std::string& view) {
  DeleteKey(root, keyPath, ViewFromText(view));
}
inline void DeleteValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                        const std::string& view) {
  DeleteValue(root, keyPath, valueName, ViewFromText(view));
}
inline int16_t CountSubKeys(RegRoot root, const std::string& keyPath, const std::string& view) {
  return CountSubKeys(root, keyPath, ViewFromText(view));
}

std::string TrimAtNul(const std::string& text);

// The same changes, saying what came of them. The operations above keep their silent
// results; the runner, whose log and notice must not pass an unchecked change as made,
// calls these beside them. Each follows its twin's view rule and its rule for keys.
struct RegChange {
  enum Kind {
    Made,          // written, created or removed, and read back so
    AlreadySo,     // the value held that data already, or the key was there
    NothingThere,  // a key or value to remove, or a key to write into, is missing
    HasSubkeys,    // a key to remove still has sub-keys and stays, as Windows keeps it
    Failed,
  };
  Kind kind = Made;
  // Windows' number for Failed; 0 when the call succeeded but the value read back
  // differs from what was written.
  uint32_t error = 0;
};

// Writes and reads back: a key that is not there is NothingThere, as nothing was
// written; AlreadySo when the value held the same type and data before.
RegChange SetStringValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                const std::string& text, RegView view);
RegChange SetTypedStringValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                     const TypedString& value, RegView view);
RegChange SetDwordValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName,
                               int32_t value, RegView view);
RegChange CreateKeyChecked(RegRoot root, const std::string& keyPath, RegView view);
RegChange DeleteKeyChecked(RegRoot root, const std::string& keyPath, RegView view);
RegChange DeleteValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName, RegView view);

// EnumSubKeys with Windows' number when the key could not be opened.
struct SubKeyList {
  bool opened = false;
  uint32_t error = 0;
  std::vector<std::string> names;
};
SubKeyList ListSubKeys(RegRoot root, const std::string& keyPath, RegView view);

// While one lives, the string reads of its thread (GetStringValue, GetTypedStringValue)
// open each key and read each value once, a missing one included, and give what they
// found to later reads: detection reads the same few values for hundreds of platform
// sections, and every registry call is a round trip to the system. A change through
// these functions ends the reuse: keys and values are read anew.
class RegistryReadScope {
 public:
  RegistryReadScope();
  ~RegistryReadScope();
  RegistryReadScope(const RegistryReadScope&) = delete;
  RegistryReadScope& operator=(const RegistryReadScope&) = delete;

  const std::optional<platform::RegValue>& Value(RegRoot root, const std::string& keyPath, platform::RegView view,
                                                 const std::string& valueName);
  void Forget();

 private:
  using KeyName = std::tuple<RegRoot, platform::RegView, std::string>;
  using ValueName = std::tuple<RegRoot, platform::RegView, std::string, std::string>;
  const platform::RegKey& Key(RegRoot root, const std::string& keyPath, platform::RegView view);

  RegistryReadScope* outer_;
  std::map<KeyName, platform::RegKey> keys_;
  std::map<ValueName, std::optional<platform::RegValue>> values_;
};

}  // namespace qlx
