// Loads asset libraries without a running game.
#pragma once

#include <string>
#include <vector>

namespace support {

/// Loads libraries from the asset root, which is the packed content unless a test has set another, and waits for them.
void loadLibraries(const std::vector<std::string>& names);

}  // namespace support
