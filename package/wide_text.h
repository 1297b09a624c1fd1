#pragma once
// Wide text on the process heap: the package's paths and command line. The standard
// library's strings would bring its exception and thread support into the program,
// four fifths of its size. Running out of heap raises Windows' own exception.
#include <windows.h>

#include <cstddef>

namespace qlx::package {

class WideText {
 public:
  WideText() = default;
  WideText(const wchar_t* text) { Append(text); }  // NOLINT: text literals read as WideText
  WideText(const WideText& other) { Append(other); }
  WideText& operator=(const WideText& other);
  ~WideText();

  WideText& Append(const wchar_t* text, size_t length);
  WideText& Append(const wchar_t* text) { return Append(text, size_t(lstrlenW(text))); }
  WideText& Append(const WideText& text) { return Append(text.c_str(), text.size_); }
  WideText& Append(wchar_t character) { return Append(&character, 1); }
  WideText& Append(size_t count, wchar_t character);
  void Truncate(size_t size);

  const wchar_t* c_str() const { return text_ ? text_ : L""; }
  wchar_t* Data() { return text_; }  // null while empty
  size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  wchar_t operator[](size_t index) const { return text_[index]; }
  bool operator==(const wchar_t* other) const { return lstrcmpW(c_str(), other) == 0; }

 private:
  wchar_t* text_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

inline WideText operator+(const WideText& left, const WideText& right) { return WideText(left).Append(right); }
inline WideText operator+(const WideText& left, const wchar_t* right) { return WideText(left).Append(right); }

}  // namespace qlx::package
