#pragma once
// Raw registry access: keys, values as bytes, enumeration and deletion, in an
// explicit 32-bit or 64-bit view. The view and access rules of the programs live in
// foundation/registry_ops; this layer only does what Windows' registry functions do.
// A failed call leaves Windows' error number for LastErrorCode (platform/system_error.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/unique_resource.h"

namespace qlx::platform {

enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// How a key is opened. Default is what a 32-bit program gets from RegOpenKey /
// RegCreateKey: the 32-bit view on 64-bit Windows, with whatever access is allowed.
// Explicit32/Explicit64 ask for read+write+create-link access (0x2003F) in that view,
// so even a read fails on a key the user may not write.
enum class RegView { Default, Explicit32, Explicit64 };

enum RegType : uint32_t { kRegNone = 0, kRegSz = 1, kRegExpandSz = 2, kRegBinary = 3, kRegDword = 4, kRegMultiSz = 7 };

struct RegValue {
  uint32_t type = kRegNone;
  std::vector<uint8_t> data;  // as stored: strings are UTF-16LE, usually with their NUL
};

// Each platform's own; never called with null.
void CloseRegKey(void* handle);

// Owner of an open key; closes it on destruction.
using RegKey = UniqueResource<void*, CloseRegKey>;

// An empty path opens the root itself. Failure gives an empty RegKey.
RegKey OpenRegKey(RegRoot root, const std::string& path, RegView view);
// Creates every missing level, or opens the key when it exists.
RegKey CreateRegKey(RegRoot root, const std::string& path, RegView view);

bool SetRegValue(const RegKey& key, const std::string& name, const RegValue& value);
std::optional<RegValue> QueryRegValue(const RegKey& key, const std::string& name);
bool DeleteRegValue(const RegKey& key, const std::string& name);
// Name of the sub-key at index, or nullopt past the end or on any failure.
std::optional<std::string> EnumRegSubKey(const RegKey& key, uint32_t index);
// Deletes a key that has no sub-keys; a key with sub-keys stays.
bool DeleteRegKey(RegRoot root, const std::string& path, RegView view);

}  // namespace qlx::platform
