#include "package/crypto_provider.h"

namespace qlx::package {

namespace {
using UniqueHash = platform::UniqueResource<HCRYPTHASH, crypto_detail::DestroyHash>;
constexpr DWORD kDigestSize = 32;
}  // namespace

// PROV_RSA_AES is the provider type that knows SHA-256 on Windows 7 (and XP SP3).
CryptoProvider::CryptoProvider() {
  CryptAcquireContextW(provider_.receive(), nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT | CRYPT_SILENT);
}

bool CryptoProvider::Sha256Matches(const BYTE* bytes, size_t size, const BYTE* expected) const {
  UniqueHash hash;
  if (!CryptCreateHash(provider_.get(), CALG_SHA_256, 0, 0, hash.receive())) return false;
  constexpr size_t kChunk = 1 << 24;
  for (size_t offset = 0; offset < size; offset += kChunk) {
    const DWORD length = DWORD(size - offset < kChunk ? size - offset : kChunk);
    if (!CryptHashData(hash.get(), bytes + offset, length, 0)) return false;
  }
  BYTE digest[kDigestSize];
  DWORD digestSize = kDigestSize;
  if (!CryptGetHashParam(hash.get(), HP_HASHVAL, digest, &digestSize, 0) || digestSize != kDigestSize) return false;
  BYTE difference = 0;
  for (DWORD i = 0; i < kDigestSize; ++i) difference |= BYTE(digest[i] ^ expected[i]);
  return difference == 0;
}

bool CryptoProvider::Random(BYTE* bytes, DWORD size) const { return CryptGenRandom(provider_.get(), size, bytes); }

}  // namespace qlx::package
