#include "engine/server_address.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

namespace qlx::engine {

namespace {

using platform::IpAddress;

constexpr std::string_view kLiteralSuffix = ".IPV6-LITERAL.NET";

std::optional<unsigned> DigitValue(char c, unsigned base) {
  unsigned value = 16;
  if (c >= '0' && c <= '9') value = static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') value = static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') value = static_cast<unsigned>(c - 'A' + 10);
  if (value >= base) return std::nullopt;
  return value;
}

std::optional<uint64_t> Number(std::string_view digits, unsigned base, uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    const auto digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    value = value * base + *digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

// One part of an inet_addr address: decimal, octal after a "0", hexadecimal after "0x".
std::optional<uint64_t> Ipv4Part(std::string_view part) {
  constexpr uint64_t kLimit = 0xFFFFFFFF;
  const bool hexadecimal = part.size() > 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X');
  if (hexadecimal) return Number(part.substr(2), 16, kLimit);
  if (part.size() > 1 && part[0] == '0') return Number(part.substr(1), 8, kLimit);
  return Number(part, 10, kLimit);
}

// "a.b.c.d", "a.b.c" (c is 16 bits), "a.b" (b is 24 bits) or "a" (32 bits).
std::optional<uint32_t> Ipv4Value(std::string_view text) {
  std::vector<uint64_t> parts;
  for (size_t from = 0;;) {
    const size_t dot = text.find('.', from);
    const auto part = Ipv4Part(text.substr(from, dot == std::string_view::npos ? dot : dot - from));
    if (!part || parts.size() == 4) return std::nullopt;
    parts.push_back(*part);
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  uint64_t value = 0;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i] > 0xFF) return std::nullopt;
    value |= parts[i] << (24 - 8 * i);
  }
  const unsigned lastBits = 8 * static_cast<unsigned>(5 - parts.size());
  if (parts.back() >> lastBits) return std::nullopt;
  return static_cast<uint32_t>(value | parts.back());
}

IpAddress MappedIpv4(uint32_t value) {
  IpAddress address{};
  address[10] = address[11] = 0xFF;
  for (int i = 0; i < 4; ++i) address[12 + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
  return address;
}

// The 16-bit groups of "a:b:c"; the last may be an IPv4 address, counting two.
std::optional<std::vector<uint16_t>> Groups(std::string_view text, bool mayEndInIpv4) {
  std::vector<uint16_t> groups;
  if (text.empty()) return groups;
  for (size_t from = 0;;) {
    const size_t colon = text.find(':', from);
    const std::string_view group = text.substr(from, colon == std::string_view::npos ? colon : colon - from);
    if (colon == std::string_view::npos && mayEndInIpv4 && group.find('.') != std::string_view::npos) {
      const auto value = Ipv4Value(group);
      if (!value) return std::nullopt;
      groups.push_back(static_cast<uint16_t>(*value >> 16));
      groups.push_back(static_cast<uint16_t>(*value & 0xFFFF));
      return groups;
    }
    const auto value = group.size() <= 4 ? Number(group, 16, 0xFFFF) : std::nullopt;
    if (!value) return std::nullopt;
    groups.push_back(static_cast<uint16_t>(*value));
    if (colon == std::string_view::npos) return groups;
    from = colon + 1;
  }
}

std::optional<IpAddress> Ipv6(std::string_view text) {
  text = text.substr(0, text.find('%'));  // the zone names an interface, not another place
  const size_t gap = text.find("::");
  std::vector<uint16_t> head;
  std::vector<uint16_t> tail;
  if (gap == std::string_view::npos) {
    const auto all = Groups(text, true);
    if (!all || all->size() != 8) return std::nullopt;
    head = *all;
  } else {
    if (text.find("::", gap + 1) != std::string_view::npos) return std::nullopt;
    const auto before = Groups(text.substr(0, gap), false);
    const auto after = Groups(text.substr(gap + 2), true);
    if (!before || !after || before->size() + after->size() > 7) return std::nullopt;
    head = *before;
    tail = *after;
  }
  IpAddress address{};
  const auto put = [&](size_t index, uint16_t group) {
    address[2 * index] = static_cast<uint8_t>(group >> 8);
    address[2 * index + 1] = static_cast<uint8_t>(group & 0xFF);
  };
  for (size_t i = 0; i < head.size(); ++i) put(i, head[i]);
  for (size_t i = 0; i < tail.size(); ++i) put(8 - tail.size() + i, tail[i]);
  return address;
}

// "fe80--1s4.ipv6-literal.net" is "fe80::1%4", the form a UNC path can hold.
std::optional<std::string> FromLiteralName(std::string_view server) {
  if (server.size() <= kLiteralSuffix.size()) return std::nullopt;
  const std::string_view suffix = server.substr(server.size() - kLiteralSuffix.size());
  if (!platform::EqualsIgnoreCase(suffix, kLiteralSuffix)) return std::nullopt;
  std::string text(server.substr(0, server.size() - kLiteralSuffix.size()));
  for (char& c : text) {
    if (c == '-') c = ':';
    if (c == 's' || c == 'S') c = '%';
  }
  return text;
}

}  // namespace

std::optional<platform::IpAddress> ParseServerAddress(std::string_view server) {
  if (!server.empty() && server.back() == '.') server.remove_suffix(1);
  if (server.size() >= 2 && server.front() == '[' && server.back() == ']') {
    return Ipv6(server.substr(1, server.size() - 2));
  }
  if (const auto literal = FromLiteralName(server)) return Ipv6(*literal);
  if (server.find(':') != std::string_view::npos) return Ipv6(server);
  const auto value = Ipv4Value(server);
  if (!value) return std::nullopt;
  return MappedIpv4(*value);
}

bool IsLoopbackAddress(const platform::IpAddress& address) {
  const auto zeroUpTo = [&](size_t end) {
    for (size_t i = 0; i < end; ++i) {
      if (address[i] != 0) return false;
    }
    return true;
  };
  if (zeroUpTo(15) && address[15] <= 1) return true;  // :: and ::1
  const bool mapped = zeroUpTo(10) && address[10] == 0xFF && address[11] == 0xFF;
  if (!mapped && !zeroUpTo(12)) return false;
  const uint8_t* v4 = address.data() + 12;
  return v4[0] == 127 || (v4[0] == 0 && v4[1] == 0 && v4[2] == 0 && v4[3] == 0);
}

}  // namespace qlx::engine
