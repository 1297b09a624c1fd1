/*
 * Lists the descriptions of the running processes through WMI's scripting objects.
 * ManagedProcessDescriptions enters a COM apartment, gets an enumerator from EnumerateInstances,
 * walks it one instance at a time and asks TextProperty for the text. A failed connection or a
 * broken walk yields nullopt, while an instance without a text description is merely left out.
 */
#include <windows.h>
#include <oleauto.h>
#include <wbemdisp.h>
#include <wrl/client.h>

#include <optional>

#include "platform/process.h"
#include "platform/unique_resource.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

using Microsoft::WRL::ComPtr;

void FreeBstr(BSTR text) { SysFreeString(text); }
// The copy refers to the same string or object as the original, so clearing it releases that; the
// original must not be cleared again.
void ClearVariant(VARIANT value) { VariantClear(&value); }

struct EmptyVariant {
  static VARIANT Value() {
    VARIANT value;
    VariantInit(&value);
    return value;
  }
  static bool Holds(const VARIANT& value) { return value.vt != VT_EMPTY; }
};

using UniqueBstr = UniqueResource<BSTR, FreeBstr>;
using UniqueVariant = UniqueResource<VARIANT, ClearVariant, EmptyVariant>;

ComPtr<IEnumVARIANT> EnumerateInstances(const wchar_t* className) {
  ComPtr<ISWbemServices> service;
  if (FAILED(CoGetObject(L"WinMgmts:", nullptr, IID_PPV_ARGS(&service)))) return nullptr;
  ComPtr<ISWbemObjectSet> instances;
  UniqueBstr name(SysAllocString(className));
  // The call returns before the query has finished, so a failure of the query itself may show up
  // only in Next.
  if (FAILED(service->InstancesOf(name.get(), wbemFlagReturnImmediately, nullptr, &instances))) return nullptr;
  ComPtr<IUnknown> enumerator;
  if (FAILED(instances->get__NewEnum(&enumerator))) return nullptr;
  ComPtr<IEnumVARIANT> walk;
  if (FAILED(enumerator.As(&walk))) return nullptr;
  return walk;
}

// The instance's text property; nullopt when it is missing or not text (a process
// Windows shows no name for).
std::optional<std::string> TextProperty(IDispatch* instance, const wchar_t* propertyName) {
  ComPtr<ISWbemObject> object;
  if (FAILED(instance->QueryInterface(IID_PPV_ARGS(&object)))) return std::nullopt;
  ComPtr<ISWbemPropertySet> properties;
  if (FAILED(object->get_Properties_(&properties))) return std::nullopt;
  ComPtr<ISWbemProperty> property;
  UniqueBstr name(SysAllocString(propertyName));
  if (FAILED(properties->Item(name.get(), 0, &property))) return std::nullopt;
  UniqueVariant value;
  if (FAILED(property->get_Value(value.receive())) || value.get().vt != VT_BSTR) return std::nullopt;
  const BSTR text = value.get().bstrVal;
  return FromWide(text, SysStringLen(text));
}

}  // namespace

std::optional<std::vector<std::string>> ManagedProcessDescriptions() {
  // Declared first so that it is destroyed last, after the COM pointers below have been released.
  ComApartment apartment;
  if (!apartment.usable()) return std::nullopt;
  ComPtr<IEnumVARIANT> walk = EnumerateInstances(L"Win32_Process");
  if (!walk) return std::nullopt;
  std::vector<std::string> descriptions;
  for (;;) {
    UniqueVariant item;
    ULONG fetched = 0;
    const HRESULT next = walk->Next(1, item.receive(), &fetched);
    if (next == S_FALSE && fetched == 0) break;  // the end of the list
    // An error midway discards the descriptions gathered so far, so a caller cannot mistake a
    // partial list for a full one.
    if (next != S_OK || fetched != 1) return std::nullopt;
    if (item.get().vt != VT_DISPATCH || item.get().pdispVal == nullptr) continue;
    if (auto description = TextProperty(item.get().pdispVal, L"Description")) {
      descriptions.push_back(*description);
    }
  }
  return descriptions;
}

}  // namespace qlx::platform
