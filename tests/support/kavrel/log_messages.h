// The messages of captured log lines, without the time, the level and the source.
#pragma once

#include <string>
#include <vector>

#include "support/runtime/log_capture.h"

namespace support {

inline std::vector<std::string> messages(const LogCapture& log) {
    std::vector<std::string> found = log.lines();
    for (std::string& line : found) line.erase(0, line.find(") ") + 2);
    return found;
}

}  // namespace support
