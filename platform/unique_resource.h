#pragma once
// The one move-only owner of every handle kind, neutral or Windows': a kind only says
// how its resource is freed and, when null is not its "none" value, what is.
#include <utility>

namespace qlx::platform {

// "None" is the value-initialised T: null pointers, zero atoms.
template <class T>
struct NullIsNone {
  static T Value() { return T{}; }
  static bool Holds(const T& value) { return value != T{}; }
};

template <class T, void (*Free)(T), class None = NullIsNone<T>>
class UniqueResource {
 public:
  UniqueResource() = default;
  explicit UniqueResource(T value) : value_(value) {}
  UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  ~UniqueResource() { reset(); }

  const T& get() const { return value_; }
  explicit operator bool() const { return None::Holds(value_); }

  void reset(T value = None::Value()) {
    if (None::Holds(value_)) Free(value_);
    value_ = value;
  }
  // Gives up ownership without freeing.
  T release() { return std::exchange(value_, None::Value()); }
  // For functions that hand back a new resource through a pointer.
  T* receive() {
    reset();
    return &value_;
  }

 private:
  T value_ = None::Value();
};

}  // namespace qlx::platform
