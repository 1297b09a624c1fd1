// Host stand-in for Windows' code page 936 tables: glibc's iconv knows GBK.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/text.h"

namespace qlx::platform {

namespace {

class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~IconvHandle() { iconv_close(cd_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Opening a descriptor loads glibc's conversion module and costs far more than most
// conversions here, so each thread keeps one per direction and resets its state.
IconvHandle& Cp936ToUtf8Descriptor() {
  thread_local IconvHandle cd("UTF-8", "CP936");
  return cd;
}

IconvHandle& Utf8ToCp936Descriptor() {
  thread_local IconvHandle cd("CP936", "UTF-8");
  return cd;
}

// Converts as much as possible; an unconvertible input sequence of skipLength(its
// first byte) bytes is replaced by `replacement`.
template <typename SkipLength>
std::string Convert(IconvHandle& cd, std::string_view input, SkipLength skipLength, std::string_view replacement) {
  iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
  std::string out;
  char buffer[4096];
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      size_t n = std::min(skipLength(static_cast<unsigned char>(*in)), inLeft);
      in += n;
      inLeft -= n;
      out += replacement;
      iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

size_t Utf8SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

size_t OneByte(unsigned char) { return 1; }

}  // namespace

std::string Cp936ToUtf8(std::string_view cp936) {
  return Convert(Cp936ToUtf8Descriptor(), cp936, OneByte, "\xEF\xBF\xBD");
}

// Unconvertible characters are skipped whole, one UTF-8 sequence at a time.
std::string Utf8ToCp936(std::string_view utf8) {
  return Convert(Utf8ToCp936Descriptor(), utf8, Utf8SequenceLength, "?");
}

}  // namespace qlx::platform
