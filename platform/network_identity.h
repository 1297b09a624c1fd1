#pragma once
// How this computer is named and reached on the network, so that a path through a
// share of its own ("\\MY-PC\Users\...", "\\10.0.0.5\C$") can be told from one that
// leads to another machine.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qlx::platform {

// An IPv6 address in network byte order; an IPv4 address a.b.c.d is ::ffff:a.b.c.d.
using IpAddress = std::array<uint8_t, 16>;

struct NetworkIdentity {
  std::vector<std::string> names;      // NetBIOS, DNS host and fully qualified DNS names
  std::vector<IpAddress> addresses;    // of every network interface of this computer
};

// What Windows can tell now; a part it cannot tell is left empty.
NetworkIdentity ThisComputerOnTheNetwork();

}  // namespace qlx::platform
