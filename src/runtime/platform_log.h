// Where every log line ends up: standard error, or a test's sink.
#pragma once

#include <functional>
#include <string_view>

namespace runtime {

/// Writes one line, with or without its closing newline, in a single write. Safe on any thread.
void platformLog(std::string_view line);

/// A line marked "[ERR]", for the layers beneath the framework's log.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Gets each line without its newline, one call at a time, and must not log.
using LogSink = std::function<void(std::string_view)>;

/// Sends the lines to `sink`, or to standard error if it is null. Returns the sink it replaces.
LogSink setLogSink(LogSink sink);

}  // namespace runtime
