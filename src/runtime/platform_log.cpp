/*
 * Passes each line to one shared sink, or to standard error while none is set. The same mutex
 * covers writing and replacing the sink, so once setLogSink() returns, no call to the old sink is
 * still under way.
 */
#include "runtime/platform_log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace runtime {
namespace {

constexpr size_t kMessageCapacity = 1024;

std::mutex logMutex;

LogSink& currentSink() {
    // Never destroyed, so that static objects can log while the process ends.
    static auto* sink = new LogSink;
    return *sink;
}

}  // namespace

void platformLog(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    std::lock_guard lock(logMutex);
    // The sink runs under a lock that is not recursive, hence the ban on logging from it.
    if (currentSink()) return currentSink()(line);
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

void logError(const char* format, ...) {
    char message[kMessageCapacity];
    va_list arguments;
    va_start(arguments, format);
    // Cuts a message after 1023 characters, since the last byte holds the terminator.
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    platformLog(std::string("[ERR] ") + message);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(logMutex);
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace runtime
