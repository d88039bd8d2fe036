/*
 * Turns a call into one line of text and passes it to the targets held in an atomic bit set. log()
 * reads that set, formats the message, has composeLine() put time, mark and source place around
 * it, then feeds the ring, the platform log or both. The ring has its own lock, taken for adding,
 * copying out and clearing.
 */
#include "kavrel/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include "kavrel/text/string_utils.h"
#include "runtime/platform_log.h"
#include "runtime/singleton.h"
#include "runtime/wall_clock.h"

namespace game {
namespace {

constexpr size_t kMessageSize = 256;
constexpr size_t kLineSize = 1024;

/// The most recent lines.
class LineRing {
public:
    void add(const char* line) {
        const std::lock_guard lock(_mutex);
        char* slot = _slots[_written++ % kSlots];
        // A line of 300 characters keeps its first 255, with the terminator at index 255; the
        // newline below then replaces the character at index 254.
        slot[std::string_view(line).copy(slot, kSlotSize - 1)] = '\0';
        if (std::strlen(line) >= kSlotSize) slot[kSlotSize - 2] = '\n';  // A line that was cut still ends as one.
    }

    void appendTo(std::string& out) {
        const std::lock_guard lock(_mutex);
        // _written counts lines, not slots: after 200 lines the walk goes from 4 to 199, which is
        // slots 4 to 195 and then 0 to 3.
        for (size_t line = _written > kSlots ? _written - kSlots : 0; line < _written; ++line)
            out += _slots[line % kSlots];
    }

    void clear() {
        const std::lock_guard lock(_mutex);
        _written = 0;
    }

private:
    static constexpr size_t kSlots = 196;
    static constexpr size_t kSlotSize = 256;

    std::mutex _mutex;
    char _slots[kSlots][kSlotSize] = {};
    size_t _written = 0;
};

constinit LineRing ring;
constinit std::atomic<int> activeTargets = kLogToPlatform;

const char* levelMark(LogLevel level) {
    // Indexed by the value of LogLevel, so the order must follow the enumeration.
    static constexpr const char* kMarks[] = {"[TRC]", "[ERR]", "[DBG]", "[INF]", "[WRN]"};
    return kMarks[static_cast<int>(level)];
}

void composeLine(char (&out)[kLineSize], LogLevel level, const char* file, int line, const char* message) {
    constexpr unsigned kChannel = 1;
    const int64_t millis = runtime::wallClockMillis();
    const time_t seconds = millis / 1000;
    tm local{};
    localtime_r(&seconds, &local);
    std::snprintf(out, sizeof out, "%d:%02d:%02d.%03d %u %s (%s:%d) %s\n", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis % 1000), kChannel, levelMark(level), str_short_filename(file), line, message);
}

}  // namespace

void log(LogLevel level, const char* file, int line, const char* format, ...) {
    // Read once, so that both tests below see the same set even if another thread changes it.
    const int targets = activeTargets;
    if (targets == 0) return;

    char message[kMessageSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);

    char text[kLineSize];
    composeLine(text, level, file, line, message);
    if (targets & kLogToRing) ring.add(text);
    if (targets & kLogToPlatform) runtime::platformLog(text);
}

void log_set_target(int targets) {
    activeTargets = targets;
    runtime::onReset([] {
        activeTargets = kLogToPlatform;
        ring.clear();
    });
}

void log_get_buffer(std::string& out) {
    ring.appendTo(out);
}

}  // namespace game
