#pragma once
// The IP address a UNC path's server part spells, in every spelling Windows reads as
// one: IPv4 in the forms inet_addr takes ("127.0.0.1", "127.1", "0x7f.1",
// "2130706433", octal "0177.0.0.1"), IPv6 text ("::1", "0:0::1", "::ffff:127.0.0.1",
// a "%zone", in brackets) and the ipv6-literal.net names ("0--1.ipv6-literal.net").
#include <optional>
#include <string_view>

#include "platform/network_identity.h"

namespace qlx::engine {

// nullopt when the text is a name, not an address.
std::optional<platform::IpAddress> ParseServerAddress(std::string_view server);

// 127.0.0.0/8, ::1 and the unspecified addresses 0.0.0.0 and ::, each of which reaches
// this machine; an IPv4 one also as ::ffff:a.b.c.d and ::a.b.c.d.
bool IsLoopbackAddress(const platform::IpAddress& address);

}  // namespace qlx::engine
