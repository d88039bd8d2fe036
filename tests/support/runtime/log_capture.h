// Collects the log's lines, from every thread and layer, for as long as it lives.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform_log.h"

namespace support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines that hold `text`; all of them if it is empty.
    std::vector<std::string> lines(std::string_view text = {}) const;
    std::vector<std::string> errors() const { return lines("[ERR]"); }
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    runtime::LogSink _previous;
};

}  // namespace support
