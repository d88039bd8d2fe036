#include "kavrel/text/fmt.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

#include "kavrel/fixed_string.h"
#include "kavrel/text/ascii.h"

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

using Text = CFixedString<kFmtBufferSize - 1>;

/// `text` with `replacement` in the place of `part`, which lies within it; cut to what a buffer holds.
Text spliced(std::string_view text, std::string_view part, std::string_view replacement) {
    const size_t start = part.data() - text.data();
    Text result;
    for (const std::string_view piece : {text.substr(0, start), replacement, text.substr(start + part.size())}) {
        result.append(piece.substr(0, Text::Capacity - result.size()));
    }
    return result;
}

/// Empty if there is none.
std::string_view firstPlaceholder(const char* text) {
    for (const char* mark = std::strchr(text, '%'); mark; mark = std::strchr(mark + 1, '%')) {
        const char* end = mark + 1;
        while (isAsciiAlnum(*end)) ++end;
        if (end != mark + 1) return {mark, end};
    }
    return {};
}

template <class Integer>
FmtHumanStorage& fillNumber(FmtHumanStorage& storage, const char* format, Integer value) {
    char digits[sizeof "18446744073709551615"];
    std::snprintf(digits, sizeof digits, format, value);
    return storage.arg(digits);
}

}  // namespace

const char* fmt(const char* format, ...) {
    constexpr size_t kBuffers = 4;
    static char buffers[kBuffers][kFmtBufferSize];
    static size_t next = 0;
    char* buffer = buffers[next];
    next = (next + 1) % kBuffers;

    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, kFmtBufferSize, format, arguments);
    va_end(arguments);
    return buffer;
}

const char* fmt_int2str(int value) {
    static char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

const char* fmt_timer(int seconds) {
    KAVREL_ASSERT(seconds >= 0);
    return fmt("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

const char* fmt_timer_min(int seconds) {
    KAVREL_ASSERT(seconds >= 0);
    return fmt("%02d:%02d", seconds / kMinute, seconds % kMinute);
}

const char* fmt_interval(int seconds) {
    KAVREL_ASSERT(seconds >= 0);
    const auto inUnits = [](int value, const char* unit) {
        return fmt("%d %s%c", value, unit, value == 1 ? '\0' : 'S');
    };
    if (seconds >= kDay) return inUnits(seconds / kDay, "DAY");
    if (seconds >= kHour) return inUnits(seconds / kHour, "HOUR");
    if (seconds >= kMinute) return inUnits(seconds / kMinute, "MIN");
    return inUnits(seconds, "SEC");
}

const char* fmt_wait(uint32_t seconds) {
    return fmt_timer(static_cast<int>(std::min<uint32_t>(seconds, std::numeric_limits<int>::max())));
}

const char* fmt_money(int value) {
    KAVREL_ASSERT(value > 0);
    constexpr int kGroup = 1000;
    static CFixedString<32> text;
    text.clear();
    for (int divisor = kGroup * kGroup * kGroup; divisor > 0; divisor /= kGroup) {
        if (value >= divisor) text.append(fmt(text.empty() ? "%d" : " %03d", value / divisor % kGroup));
    }
    return text.c_str();
}

const char* fmt_replace(const char* text, const char* pattern, const char* replacement) {
    static Text result;
    const char* found = std::strstr(text, pattern);
    if (!found) return text;
    result = spliced(text, {found, std::strlen(pattern)}, replacement);
    return result.c_str();
}

uint64_t fmt_str2uint(const char* text) {
    unsigned long long value = 0;
    return std::sscanf(text, "%llu", &value) == 1 ? value : UINT64_MAX;
}

FmtHumanStorage::FmtHumanStorage(const char* format) {
    if (std::strlen(format) > Text::Capacity) KAVREL_ASSERT(!"format string too large");
    std::strcpy(_text, format);
}

FmtHumanStorage& FmtHumanStorage::arg(const char* text) {
    const std::string_view placeholder = firstPlaceholder(_text);
    const bool fits = std::strlen(_text) - placeholder.size() + std::strlen(text) <= Text::Capacity;
    if (!placeholder.empty() && fits) std::strcpy(_text, spliced(_text, placeholder, text).c_str());
    return *this;
}

FmtHumanStorage& FmtHumanStorage::arg(int value) {
    return fillNumber(*this, "%d", value);
}

FmtHumanStorage& FmtHumanStorage::arg(unsigned int value) {
    return fillNumber(*this, "%u", value);
}

FmtHumanStorage& FmtHumanStorage::arg(unsigned long value) {
    return fillNumber(*this, "%lu", value);
}

FmtHumanStorage fmt_human(const char* format) {
    return FmtHumanStorage(format);
}

}  // namespace game
