#pragma once

#include <string>

#include "engine/net/network.h"

namespace tavrin {

// Where the leaderboard is; on this machine unless the settings say otherwise.
NetAddress GetServerAddress();
void SetServerAddress(const NetAddress& server);

// What tells this installation from the others. It is drawn at random when first asked for, and says
// nothing about the machine.
std::string GetDeviceID();

}  // namespace tavrin
