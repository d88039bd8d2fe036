#include "pack/source/problems.h"

namespace pack {

Location Location::atLine(int lineNumber) const {
    Location moved = *this;
    moved.line = lineNumber;
    return moved;
}

std::string Location::str() const {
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
