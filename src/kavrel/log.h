// The log, and the assertions that guard the program's own invariants. All of it is safe on any thread.
#pragma once

#include <string>

namespace game {

/// The level only chooses the line's mark; nothing is filtered.
enum class LogLevel { Trace = 0, Error = 1, Debug = 2, Info = 3, Warning = 4 };

/// Where lines go; a set of bits.
enum LogTarget { kLogToPlatform = 1, kLogToRing = 2 };

/// Writes one line. The message is cut to 255 characters.
[[gnu::format(printf, 4, 5)]] void log(LogLevel level, const char* file, int line, const char* format, ...);
/// Replaces the set of targets, which starts as the platform log alone.
void log_set_target(int targets);
/// Appends the ring's lines, oldest first.
void log_get_buffer(std::string& out);

/// The callback hears of each assertion's report before the process ends. Null removes it.
void error_set_assert_callback(void (*callback)(const char* file, int line, const char* text));

/// Reports that `expression` did not hold and ends the process.
[[noreturn]] void error_check_assert(const char* expression, const char* file, int line);
[[noreturn, gnu::format(printf, 4, 5)]] void error_check_assert_ex(const char* expression, const char* file, int line,
                                                                   const char* format, ...);
/// Returns a code of 0; any other ends the process.
int error_check_ret(int code, const char* file, unsigned line);
/// Returns a pointer that is not null; null ends the process.
void* error_check_ptr_ex(void* pointer, const char* file, unsigned line);

}  // namespace game

#define KAVREL_TRACE(...) ::game::log(::game::LogLevel::Trace, __FILE__, __LINE__, __VA_ARGS__)
#define KAVREL_ERROR(...) ::game::log(::game::LogLevel::Error, __FILE__, __LINE__, __VA_ARGS__)
#define KAVREL_DEBUG(...) ::game::log(::game::LogLevel::Debug, __FILE__, __LINE__, __VA_ARGS__)
#define KAVREL_INFO(...) ::game::log(::game::LogLevel::Info, __FILE__, __LINE__, __VA_ARGS__)
#define KAVREL_WARNING(...) ::game::log(::game::LogLevel::Warning, __FILE__, __LINE__, __VA_ARGS__)

/// Active in every build. The report quotes the condition as it is written.
#define KAVREL_ASSERT(condition) ((condition) ? void() : ::game::error_check_assert(#condition, __FILE__, __LINE__))
/// The same with a printf-style detail.
#define KAVREL_ASSERT_EX(condition, ...) \
    ((condition) ? void() : ::game::error_check_assert_ex(#condition, __FILE__, __LINE__, __VA_ARGS__))
#define KAVREL_CHECK_RET(code) ::game::error_check_ret((code), __FILE__, __LINE__)
