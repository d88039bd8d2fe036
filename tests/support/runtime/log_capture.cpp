/*
 * Stands in as the runtime's log sink from construction to destruction and keeps a copy of each
 * line. Lines may arrive on any thread, so the sink, the lookup and the clearing all take the same
 * mutex.
 */
#include "support/runtime/log_capture.h"

#include <cstdio>

#include "runtime/damaged_asset.h"

namespace support {

LogCapture::LogCapture() {
    // The former sink gets no lines in the meantime.
    _previous = runtime::setLogSink([this](std::string_view line) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
        // An assertion, or a damaged file, ends the process before anybody could ask for its line.
        if (line.find("ASSERT") != std::string_view::npos || line.find(runtime::kDamagedAssetReport) != line.npos) {
            std::fprintf(stderr, "%s\n", _lines.back().c_str());
        }
    });
}

LogCapture::~LogCapture() {
    // Captures that overlap must end in the reverse order of their start, or the wrong sink is put
    // back.
    runtime::setLogSink(std::move(_previous));
}

std::vector<std::string> LogCapture::lines(std::string_view text) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> found;
    for (const std::string& line : _lines) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

void LogCapture::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace support
