#pragma once
// Joins the calling thread to a single-threaded COM apartment for one use, and
// leaves it again only when this object was the one that joined.
#include <objbase.h>

namespace qlx::platform {

class ComApartment {
 public:
  ComApartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    joined_ = SUCCEEDED(result);
    // A thread already in a multi-threaded apartment can still use COM.
    usable_ = joined_ || result == RPC_E_CHANGED_MODE;
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (joined_) CoUninitialize();
  }

  bool usable() const { return usable_; }

 private:
  bool joined_ = false;
  bool usable_ = false;
};

}  // namespace qlx::platform
