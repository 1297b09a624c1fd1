#pragma once
// Test controls of the headless computer's network names and addresses
// (platform/network_identity.h).
#include "platform/network_identity.h"

namespace qlx::platform::headless {

// Back to the computer QLX-PC (qlx-pc.corp.example) at 192.168.1.20 and
// fe80::20c:29ff:fe12:3456.
void ResetNetworkIdentity();
void SetNetworkIdentity(const NetworkIdentity& identity);

}  // namespace qlx::platform::headless
