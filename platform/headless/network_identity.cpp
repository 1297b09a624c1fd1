/*
 * Keeps the names and addresses the headless computer reports in one unlocked static, which the
 * test controls overwrite and callers receive as a copy.
 */
#include "platform/headless/network_identity_control.h"

namespace qlx::platform {

namespace {

NetworkIdentity DefaultIdentity() {
  return {{"QLX-PC", "qlx-pc", "qlx-pc.corp.example"},
          {IpAddress{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 192, 168, 1, 20},
           IpAddress{0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0x02, 0x0C, 0x29, 0xFF, 0xFE, 0x12, 0x34, 0x56}}};
}

NetworkIdentity& TheIdentity() {
  static NetworkIdentity identity = DefaultIdentity();
  return identity;
}

}  // namespace

NetworkIdentity ThisComputerOnTheNetwork() { return TheIdentity(); }

namespace headless {

void ResetNetworkIdentity() { TheIdentity() = DefaultIdentity(); }
void SetNetworkIdentity(const NetworkIdentity& identity) { TheIdentity() = identity; }

}  // namespace headless

}  // namespace qlx::platform
