#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "kavrel/log.h"
#include "runtime/singleton.h"

namespace game {
namespace {

constexpr size_t kReportSize = 256;

constinit std::atomic<void (*)(const char*, int, const char*)> assertCallback = nullptr;
constinit std::atomic<bool> callbackRunning = false;

// Workers assert too, so the text is not made in fmt's shared buffers.
[[gnu::format(printf, 3, 4)]] void report(const char* file, int line, const char* format, ...) {
    char text[kReportSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    KAVREL_ERROR("%s", text);
    const auto callback = assertCallback.load();
    if (callback && !callbackRunning.exchange(true)) {
        callback(file, line, text);
        callbackRunning = false;
    }
}

// No destructor or exit handler runs: other threads are still at work, and the state is known to be broken.
[[noreturn]] void stop() {
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void error_set_assert_callback(void (*callback)(const char* file, int line, const char* text)) {
    assertCallback = callback;
    runtime::onReset([] { assertCallback = nullptr; });
}

void error_check_assert(const char* expression, const char* file, int line) {
    report(file, line, "ASSERT '%s'(%s@%d)", expression, file, line);
    stop();
}

void error_check_assert_ex(const char* expression, const char* file, int line, const char* format, ...) {
    char detail[kReportSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(detail, sizeof detail, format, arguments);
    va_end(arguments);

    report(file, line, "ASSERT '%s'(%s@%d) %s", expression, file, line, detail);
    stop();
}

int error_check_ret(int code, const char* file, unsigned line) {
    if (code == 0) return code;
    report(file, static_cast<int>(line), "Return error:%d, %s@%zu", code, file, size_t{line});
    error_check_assert("false", __FILE__, __LINE__);
}

void* error_check_ptr_ex(void* pointer, const char* file, unsigned line) {
    if (pointer) return pointer;
    report(file, static_cast<int>(line), "NULL ptr error:%s@%zu", file, size_t{line});
    error_check_assert("false", __FILE__, __LINE__);
}

}  // namespace game
