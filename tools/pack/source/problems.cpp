/*
 * Collects error texts in a set that sorts them for reading and drops repeats. The order is
 * recovered from the text itself, since only the message of an exception is stored. A mutex guards
 * the set, and readers get a copy.
 */
#include "pack/source/problems.h"

#include <charconv>
#include <string_view>
#include <tuple>

namespace pack {
namespace {

/// The file, the line number and the reason of a "file:line: reason" text; a text of another form is all reason.
std::tuple<std::string_view, int, std::string_view> partsOf(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {{}, 0, text};
    int line = 0;
    // Comparing the line as a number puts "a.yaml:9: x" before "a.yaml:10: x", which plain text
    // order would not. Errors without a location, such as a failed encoding, fail here or above
    // and sort first, under an empty file name.
    const auto [end, error] = std::from_chars(text.data() + colon + 1, text.data() + text.size(), line);
    if (error != std::errc()) return {{}, 0, text};
    return {text.substr(0, colon), line, text.substr(static_cast<size_t>(end - text.data()))};
}

}  // namespace

bool Problems::InReadingOrder::operator()(const std::string& a, const std::string& b) const {
    return partsOf(a) < partsOf(b);
}

Location Location::atLine(int lineNumber) const {
    Location moved = *this;
    moved.line = lineNumber;
    return moved;
}

std::string Location::str() const {
    // A location made without a path reads "content:1".
    return (file ? *file : "content") + ":" + std::to_string(line);
}

void Problems::add(const std::exception& mistake) {
    std::lock_guard lock(_mutex);
    _lines.insert(mistake.what());
}

std::vector<std::string> Problems::lines() const {
    std::lock_guard lock(_mutex);
    return {_lines.begin(), _lines.end()};
}

bool Problems::any() const {
    std::lock_guard lock(_mutex);
    return !_lines.empty();
}

std::string quote(std::string_view name) {
    return "'" + std::string(name) + "'";
}

}  // namespace pack
