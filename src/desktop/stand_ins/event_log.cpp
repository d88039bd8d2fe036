/*
 * Appends tab-separated lines to a text file and shortens the file before a line would take it
 * past its limit.
 */
#include "desktop/stand_ins/event_log.h"

#include <filesystem>
#include <fstream>

#include "runtime/files.h"
#include "runtime/wall_clock.h"
#include "services/outside_text.h"

namespace game {
namespace {

constexpr size_t kMaxFieldBytes = 1024;

std::string makeLine(std::initializer_list<std::string_view> fields) {
    std::string line = std::to_string(runtime::wallClockSeconds());
    for (const std::string_view field : fields) {
        line += '\t';
        // Tabs and line ends inside a field become spaces, so one event stays one line with a
        // fixed number of columns.
        for (const char byte : cutToFit(field, kMaxFieldBytes)) line += byte == '\t' || byte == '\n' ? ' ' : byte;
    }
    return line + '\n';
}

}  // namespace

void EventLog::append(std::initializer_list<std::string_view> fields) const {
    const std::string line = makeLine(fields);
    std::error_code missing;
    const auto size = std::filesystem::file_size(_path, missing);
    if (!missing && size + line.size() > kMaxBytes) dropOlderHalf();
    std::ofstream(_path, std::ios::app) << line;
}

void EventLog::dropOlderHalf() const {
    const std::string text = runtime::readFile(_path).value_or("");
    // The search starts half the limit before the end and drops the line it lands in: with 262,000
    // bytes it starts at 130,928, and the text after the next line end is kept.
    const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), kMaxBytes / 2));
    runtime::writeFile(_path, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace game
