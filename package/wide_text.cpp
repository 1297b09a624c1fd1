#include "package/wide_text.h"

namespace qlx::package {

WideText& WideText::operator=(const WideText& other) {
  if (this != &other) {
    Truncate(0);
    Append(other);
  }
  return *this;
}

WideText::~WideText() {
  if (text_) HeapFree(GetProcessHeap(), 0, text_);
}

WideText& WideText::Append(const wchar_t* text, size_t length) {
  if (size_ + length + 1 > capacity_) {
    const size_t capacity = (size_ + length + 1) * 2;
    const DWORD flags = HEAP_GENERATE_EXCEPTIONS;
    void* grown = text_ ? HeapReAlloc(GetProcessHeap(), flags, text_, capacity * sizeof(wchar_t))
                        : HeapAlloc(GetProcessHeap(), flags, capacity * sizeof(wchar_t));
    text_ = static_cast<wchar_t*>(grown);
    capacity_ = capacity;
  }
  for (size_t i = 0; i < length; ++i) text_[size_ + i] = text[i];
  size_ += length;
  text_[size_] = L'\0';
  return *this;
}

WideText& WideText::Append(size_t count, wchar_t character) {
  for (size_t i = 0; i < count; ++i) Append(character);
  return *this;
}

void WideText::Truncate(size_t size) {
  if (size >= size_) return;
  size_ = size;
  text_[size_] = L'\0';
}

}  // namespace qlx::package
