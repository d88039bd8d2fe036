// A text file of what a phone would have sent out or shown: analytics events, shares and notifications.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

class EventLog {
public:
    /// Rather than grow beyond this, the file loses its older half.
    static constexpr size_t kMaxBytes = 256 * 1024;

    explicit EventLog(std::string path) : _path(std::move(path)) {}

    /// One line of the time and the fields, separated by tabs. A file that cannot be written is passed over in silence.
    void append(std::initializer_list<std::string_view> fields) const;

private:
    void dropOlderHalf() const;

    std::string _path;
};

}  // namespace game
