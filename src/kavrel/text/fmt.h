// Short texts without memory management. Results lie in static storage, so all of this is for the main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

/// A formatted text has at most this many characters, its terminator included.
inline constexpr size_t kFmtBufferSize = 1024;

/// Formats like printf into one of four rotating buffers: the result survives three more calls.
[[gnu::format(printf, 1, 2)]] const char* fmt(const char* format, ...);

/// The result survives until the next call of the same function, as do those of fmt_money and fmt_replace.
const char* fmt_int2str(int value);

/// "01:01:01". Like the next two it takes one of fmt's buffers, and asserts that `seconds` is not negative.
const char* fmt_timer(int seconds);
/// "61:01".
const char* fmt_timer_min(int seconds);
/// In the largest whole unit: "1 HOUR", "3 DAYS".
const char* fmt_interval(int seconds);
/// fmt_timer of a wait counted in unsigned seconds. One longer than an int holds, as when a limit was stamped while the
/// clock stood decades ahead, shows as the longest that fits: "596523:14:07".
const char* fmt_wait(uint32_t seconds);

/// A positive value in groups of three digits: "1 234".
const char* fmt_money(int value);

/// Replaces the first occurrence, cutting the result to the buffer. Without one it returns `text` itself.
const char* fmt_replace(const char* text, const char* pattern, const char* replacement);

/// All bits are set if the text starts with no number.
uint64_t fmt_str2uint(const char* text);

/// A text whose placeholders, '%' and letters or digits, are filled in the order in which they stand.
class FmtHumanStorage {
public:
    explicit FmtHumanStorage(const char* format);

    /// An argument that does not fit is dropped.
    FmtHumanStorage& arg(const char* text);
    FmtHumanStorage& arg(int value);
    FmtHumanStorage& arg(unsigned int value);
    FmtHumanStorage& arg(unsigned long value);

    const char* c_str() const { return _text; }
    operator const char*() const { return _text; }

private:
    char _text[kFmtBufferSize];
};

FmtHumanStorage fmt_human(const char* format);

}  // namespace game
