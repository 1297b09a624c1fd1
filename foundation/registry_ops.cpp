#include "foundation/registry_ops.h"

#include <limits>
#include <map>
#include <tuple>

#include "platform/system_error.h"
#include "platform/text.h"

namespace qlx {

// Only the exact text "Win32" selects the 32-bit view; other non-empty texts, "win32" included,
// select the 64-bit one.
RegView ViewFromText(const std::string& text) {
  if (text.empty()) return RegView::Default;
  return text == "Win32" ? RegView::Explicit32 : RegView::Explicit64;
}

namespace {

using platform::RegKey;
using platform::RegValue;

// While this is false, ViewFor turns every requested view into Default.
bool g_windows64 = false;

// HKEY_USERS is never opened in an explicit view, and 32-bit Windows has only one.
RegView ViewFor(RegRoot root, RegView view) {
  return root == RegRoot::Users || !g_windows64 ? RegView::Default : view;
}

RegKey OpenExisting(RegRoot root, const std::string& keyPath, RegView view) {
  return platform::OpenRegKey(root, keyPath, ViewFor(root, view));
}

// The read scope of this thread, if any.
thread_local RegistryReadScope* t_readScope = nullptr;

// Any change to the registry may create or remove keys the scope holds as open or missing.
void ForgetReadKeys() {
  if (t_readScope) t_readScope->Forget();
}

// The empty text is stored without data bytes; any other text with its terminator.
RegValue StringValue(const std::string& text, platform::RegType type) {
  RegValue value{type, {}};
  if (text.empty()) return value;
  // The added u'\0' becomes two zero bytes, so "ab" is stored as the six bytes 61 00 62 00 00 00.
  const std::string bytes = platform::Utf16LeBytes(platform::Utf8ToUtf16(text) + u'\0');
  value.data.assign(bytes.begin(), bytes.end());
  return value;
}

RegValue DwordValue(int32_t number) {
  // The shifts below work on the unsigned bit pattern, lowest byte first: 258 gives 02 01 00 00,
  // and -1 gives four FF bytes.
  const auto bits = static_cast<uint32_t>(number);
  return {platform::kRegDword,
          {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
           static_cast<uint8_t>(bits >> 24)}};
}

// Whatever the type, the data is read as text up to its first NUL.
std::string TextOf(const RegValue& value) {
  const std::string bytes(value.data.begin(), value.data.end());
  return TrimAtNul(platform::Utf16ToUtf8(platform::FromUtf16LeBytes(bytes)));
}

void SetValue(RegRoot root, const std::string& keyPath, const std::string& valueName, const RegValue& value,
              RegView view) {
  if (keyPath.empty()) return;
  ForgetReadKeys();
  // A key that does not open is not created here: the value is dropped without a report, so a new
  // key needs CreateKey first.
  RegKey key = OpenExisting(root, keyPath, view);
  if (key) platform::SetRegValue(key, valueName, value);
}

constexpr uint32_t kNotFound = 2;  // ERROR_FILE_NOT_FOUND: no such key or value
constexpr uint32_t kBadPath = 161;  // ERROR_BAD_PATHNAME: the empty key path

RegChange FailedChange() { return {RegChange::Failed, platform::LastErrorCode()}; }

// A key that cannot be opened because it is not there is nothing to act on.
RegChange UnopenedKey() {
  const uint32_t error = platform::LastErrorCode();
  return error == kNotFound ? RegChange{RegChange::NothingThere} : RegChange{RegChange::Failed, error};
}

bool SameValue(const std::optional<RegValue>& stored, const RegValue& value) {
  return stored && stored->type == value.type && stored->data == value.data;
}

RegChange SetValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName,
                          const RegValue& value, RegView view) {
  if (keyPath.empty()) return {RegChange::Failed, kBadPath};
  ForgetReadKeys();
  RegKey key = OpenExisting(root, keyPath, view);
  if (!key) return UnopenedKey();
  const bool heldAlready = SameValue(platform::QueryRegValue(key, valueName), value);
  if (!platform::SetRegValue(key, valueName, value)) return FailedChange();
  if (!SameValue(platform::QueryRegValue(key, valueName), value)) return {RegChange::Failed, 0};
  return {heldAlready ? RegChange::AlreadySo : RegChange::Made};
}

}  // namespace

// Scopes nest: each remembers the one it replaces and its destructor puts that one back. They must
// therefore end in reverse order, on the thread that began them.
RegistryReadScope::RegistryReadScope() : outer_(t_readScope) { t_readScope = this; }
RegistryReadScope::~RegistryReadScope() { t_readScope = outer_; }

void RegistryReadScope::Forget() {
  values_.clear();
  keys_.clear();
  // t_readScope names only the innermost scope. An outer one left filled would hand out old values
  // once the inner scope ends.
  if (outer_) outer_->Forget();
}

const std::optional<RegValue>& RegistryReadScope::Value(RegRoot root, const std::string& keyPath, RegView view,
                                                        const std::string& valueName) {
  // The entry is made before the query, so a value that was not found is remembered as such and
  // not asked for again. The returned reference points into the store and must not be used after
  // Forget.
  const auto [place, added] = values_.try_emplace(ValueName{root, view, keyPath, valueName});
  if (added) place->second = platform::QueryRegValue(Key(root, keyPath, view), valueName);
  return place->second;
}

const RegKey& RegistryReadScope::Key(RegRoot root, const std::string& keyPath, RegView view) {
  const auto [place, added] = keys_.try_emplace(KeyName{root, view, keyPath});
  // Opened with the view as given, since GetTypedStringValue has already passed it through
  // ViewFor. Several values of one key share this one opening.
  if (added) place->second = platform::OpenRegKey(root, keyPath, view);
  return place->second;
}

void SetWindows64Flag(bool is64) { g_windows64 = is64; }
bool Windows64Flag() { return g_windows64; }

void SetStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                    const std::string& text, RegView view) {
  SetValue(root, keyPath, valueName, StringValue(text, platform::kRegSz), view);
}

std::string GetStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                           RegView view) {
  return GetTypedStringValue(root, keyPath, valueName, view).text;
}

TypedString GetTypedStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                RegView view) {
  if (keyPath.empty()) return {};
  const auto value = t_readScope ? t_readScope->Value(root, keyPath, ViewFor(root, view), valueName)
                                 : platform::QueryRegValue(OpenExisting(root, keyPath, view), valueName);
  if (!value) return {};
  // Types other than expandable string are reported as plain string. A DWORD of 65, bytes 41 00 00
  // 00, thus reads as "A" and would be written back by SetTypedStringValue as a string.
  const platform::RegType type = value->type == platform::kRegExpandSz ? platform::kRegExpandSz : platform::kRegSz;
  // Fewer than two bytes cannot hold even one UTF-16 unit.
  if (value->data.size() < 2) return {"", type};
  return {TextOf(*value), type};
}

void SetTypedStringValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                         const TypedString& value, RegView view) {
  SetValue(root, keyPath, valueName, StringValue(value.text, value.type), view);
}

void SetDwordValue(RegRoot root, const std::string& keyPath, const std::string& valueName, int32_t value,
                   RegView view) {
  SetValue(root, keyPath, valueName, DwordValue(value), view);
}

platform::RegKey CreateKey(RegRoot root, const std::string& keyPath, RegView view) {
  if (keyPath.empty()) return RegKey();
  ForgetReadKeys();
  return platform::CreateRegKey(root, keyPath, ViewFor(root, view));
}

bool EnumSubKeys(RegRoot root, const std::string& keyPath, std::vector<std::string>& names,
                 RegView view) {
  SubKeyList list = ListSubKeys(root, keyPath, view);
  names = std::move(list.names);
  return list.opened;
}

// Opening the key first keeps the view rule's access check: in an explicit view a key
// the user may not write is left alone.
void DeleteKey(RegRoot root, const std::string& keyPath, RegView view) {
  if (keyPath.empty()) return;
  ForgetReadKeys();
  if (!OpenExisting(root, keyPath, view)) return;
  platform::DeleteRegKey(root, keyPath, ViewFor(root, view));
}

void DeleteValue(RegRoot root, const std::string& keyPath, const std::string& valueName,
                 RegView view) {
  if (keyPath.empty()) return;
  ForgetReadKeys();
  RegKey key = OpenExisting(root, keyPath, view);
  if (key) platform::DeleteRegValue(key, valueName);
}

// Saturates instead of wrapping, so a huge key never reads as a negative count.
int16_t CountSubKeys(RegRoot root, const std::string& keyPath, RegView view) {
  RegKey key = OpenExisting(root, keyPath, view);
  if (!key) return 0;
  int16_t count = 0;
  // The count doubles as the index of the next subkey to ask for: with three subkeys, index 3
  // finds none and 3 is returned. The limit is tested first, so 40,000 subkeys give 32,767 and the
  // increment cannot overflow.
  while (count < std::numeric_limits<int16_t>::max() &&
         platform::EnumRegSubKey(key, static_cast<uint32_t>(count))) {
    ++count;
  }
  return count;
}

// Without a NUL, find gives npos and substr keeps the whole text.
std::string TrimAtNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace qlx

namespace qlx {

RegChange SetStringValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                const std::string& text, RegView view) {
  return SetValueChecked(root, keyPath, valueName, StringValue(text, platform::kRegSz), view);
}

RegChange SetTypedStringValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName,
                                     const TypedString& value, RegView view) {
  return SetValueChecked(root, keyPath, valueName, StringValue(value.text, value.type), view);
}

RegChange SetDwordValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName,
                               int32_t value, RegView view) {
  return SetValueChecked(root, keyPath, valueName, DwordValue(value), view);
}

RegChange CreateKeyChecked(RegRoot root, const std::string& keyPath, RegView view) {
  if (keyPath.empty()) return {RegChange::Failed, kBadPath};
  ForgetReadKeys();
  if (OpenExisting(root, keyPath, view)) return {RegChange::AlreadySo};
  if (!platform::CreateRegKey(root, keyPath, ViewFor(root, view))) return FailedChange();
  return {RegChange::Made};
}

RegChange DeleteKeyChecked(RegRoot root, const std::string& keyPath, RegView view) {
  if (keyPath.empty()) return {RegChange::Failed, kBadPath};
  ForgetReadKeys();
  const RegKey key = OpenExisting(root, keyPath, view);
  if (!key) return UnopenedKey();
  if (platform::EnumRegSubKey(key, 0)) return {RegChange::HasSubkeys};
  if (!platform::DeleteRegKey(root, keyPath, ViewFor(root, view))) return FailedChange();
  return {RegChange::Made};
}

RegChange DeleteValueChecked(RegRoot root, const std::string& keyPath, const std::string& valueName, RegView view) {
  if (keyPath.empty()) return {RegChange::Failed, kBadPath};
  ForgetReadKeys();
  const RegKey key = OpenExisting(root, keyPath, view);
  if (!key) return UnopenedKey();
  if (!platform::QueryRegValue(key, valueName)) return {RegChange::NothingThere};
  if (!platform::DeleteRegValue(key, valueName)) return FailedChange();
  return {RegChange::Made};
}

SubKeyList ListSubKeys(RegRoot root, const std::string& keyPath, RegView view) {
  SubKeyList list;
  const RegKey key = OpenExisting(root, keyPath, view);
  if (!key) {
    list.error = platform::LastErrorCode();
    return list;
  }
  list.opened = true;
  for (uint32_t index = 0;; ++index) {
    auto name = platform::EnumRegSubKey(key, index);
    if (!name) break;
    list.names.push_back(TrimAtNul(*name));
  }
  return list;
}

}  // namespace qlx
