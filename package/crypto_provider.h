#pragma once
// Windows' own cryptographic provider (advapi32): the payload's digest and the random
// name of the extraction folder.
#include <windows.h>
#include <wincrypt.h>

#include <cstddef>

#include "platform/unique_resource.h"

namespace qlx::package {

namespace crypto_detail {
inline void ReleaseProvider(HCRYPTPROV provider) { CryptReleaseContext(provider, 0); }
inline void DestroyHash(HCRYPTHASH hash) { CryptDestroyHash(hash); }
}  // namespace crypto_detail

class CryptoProvider {
 public:
  CryptoProvider();
  bool Ready() const { return bool(provider_); }
  // True when the SHA-256 digest of bytes is the 32 bytes at expected.
  bool Sha256Matches(const BYTE* bytes, size_t size, const BYTE* expected) const;
  bool Random(BYTE* bytes, DWORD size) const;

 private:
  platform::UniqueResource<HCRYPTPROV, crypto_detail::ReleaseProvider> provider_;
};

}  // namespace qlx::package
