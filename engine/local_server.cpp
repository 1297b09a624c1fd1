#include "engine/local_server.h"

#include <algorithm>
#include <string>

#include "engine/server_address.h"
#include "platform/file_name_case.h"
#include "platform/network_identity.h"

namespace qlx::engine {

bool IsThisComputer(std::string_view server) {
  if (!server.empty() && server.back() == '.') server.remove_suffix(1);  // a fully qualified name's root
  if (server.empty()) return false;
  if (platform::SameFileName(server, "localhost")) return true;
  const platform::NetworkIdentity identity = platform::ThisComputerOnTheNetwork();
  const auto sameName = [&](const std::string& name) { return platform::SameFileName(server, name); };
  if (std::any_of(identity.names.begin(), identity.names.end(), sameName)) return true;
  const auto address = ParseServerAddress(server);
  if (!address) return false;
  return IsLoopbackAddress(*address) ||
         std::find(identity.addresses.begin(), identity.addresses.end(), *address) != identity.addresses.end();
}

}  // namespace qlx::engine
