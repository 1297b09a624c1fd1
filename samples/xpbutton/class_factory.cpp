// DllGetClassObject / DllCanUnloadNow: a class factory that makes plain button objects.
#include <windows.h>
#include <unknwn.h>

#include <atomic>
#include <new>

#include "samples/xpbutton/xpbutton_class.h"

namespace {

// Objects, factories and server locks alive; the library may go when it is 0.
std::atomic<long> liveReferences{0};

// Reference counting and IUnknown for one interface, shared by the object and the factory.
template <typename Interface>
class RefCounted : public Interface {
 public:
  RefCounted() { ++liveReferences; }
  virtual ~RefCounted() { --liveReferences; }
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (iid != IID_IUnknown && iid != __uuidof(Interface)) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<ULONG> references_{1};
};

// The button object itself; it offers nothing beyond its identity.
class Button : public RefCounted<IUnknown> {};

class ButtonFactory : public RefCounted<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    auto* button = new (std::nothrow) Button();
    if (button == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = button->QueryInterface(iid, out);
    button->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    lock ? ++liveReferences : --liveReferences;
    return S_OK;
  }
};

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  CLSID ours;
  if (FAILED(CLSIDFromString(xpbutton::kClassId, &ours)) || classId != ours) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) ButtonFactory();
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT result = factory->QueryInterface(iid, out);
  factory->Release();
  return result;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return liveReferences == 0 ? S_OK : S_FALSE; }
