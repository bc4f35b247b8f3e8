#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/network.h"

namespace tavrin {

// The numeric addresses of a host name, best first; none if it is unknown. It may take as long as it
// likes, for it is called on a thread of its own.
using NameLookup = std::function<std::vector<std::string>(const std::string& host)>;

std::vector<std::string> LookUpHost(const std::string& host);

// The machine's real network.
std::shared_ptr<Network> OpenNetwork(NameLookup lookup = LookUpHost);

}  // namespace tavrin
