#include "platform/network_identity.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <windows.h>

#include <cstring>

#include "platform/win32/system_library.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

void AddComputerName(std::vector<std::string>& names, COMPUTER_NAME_FORMAT format) {
  DWORD size = 0;
  GetComputerNameExW(format, nullptr, &size);
  if (size == 0) return;
  std::wstring buffer(size, L'\0');
  if (!GetComputerNameExW(format, buffer.data(), &size) || size == 0) return;
  names.push_back(FromWide(buffer.data(), size));
}

void AddAddress(std::vector<IpAddress>& addresses, const SOCKADDR* socketAddress) {
  IpAddress address{};
  if (socketAddress->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(socketAddress);
    address[10] = address[11] = 0xFF;
    std::memcpy(address.data() + 12, &v4->sin_addr, 4);
  } else if (socketAddress->sa_family == AF_INET6) {
    std::memcpy(address.data(), &reinterpret_cast<const sockaddr_in6*>(socketAddress)->sin6_addr, 16);
  } else {
    return;
  }
  addresses.push_back(address);
}

// The unicast addresses of every adapter. IP Helper is no KnownDLL: it comes from the
// system folder by its full path.
std::vector<IpAddress> AdapterAddresses() {
  using GetAdaptersAddressesFunction = ULONG WINAPI(ULONG, ULONG, void*, IP_ADAPTER_ADDRESSES*, ULONG*);
  const SystemLibrary ipHelper(L"iphlpapi.dll");
  auto* getAdaptersAddresses = ipHelper.Find<GetAdaptersAddressesFunction>("GetAdaptersAddresses");
  if (!getAdaptersAddresses) return {};
  constexpr ULONG kFlags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
  ULONG size = 16 * 1024;
  std::vector<unsigned char> buffer;
  ULONG result = ERROR_BUFFER_OVERFLOW;
  for (int tries = 0; tries < 3 && result == ERROR_BUFFER_OVERFLOW; ++tries) {
    buffer.assign(size, 0);
    result = getAdaptersAddresses(AF_UNSPEC, kFlags, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()),
                                  &size);
  }
  std::vector<IpAddress> addresses;
  if (result != NO_ERROR) return addresses;
  for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter; adapter = adapter->Next) {
    for (auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next) {
      if (unicast->Address.lpSockaddr) AddAddress(addresses, unicast->Address.lpSockaddr);
    }
  }
  return addresses;
}

}  // namespace

NetworkIdentity ThisComputerOnTheNetwork() {
  NetworkIdentity identity;
  for (COMPUTER_NAME_FORMAT format : {ComputerNameNetBIOS, ComputerNameDnsHostname, ComputerNameDnsFullyQualified}) {
    AddComputerName(identity.names, format);
  }
  identity.addresses = AdapterAddresses();
  return identity;
}

}  // namespace qlx::platform
