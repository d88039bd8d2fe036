// Mistakes in the content, each with the place where its author can mend it.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

struct Location {
    Location() = default;
    explicit Location(std::string path, int lineNumber = 1)
        : file(std::make_shared<const std::string>(std::move(path))), line(lineNumber) {}

    Location atLine(int lineNumber) const;
    /// "file:line"
    std::string str() const;

    std::shared_ptr<const std::string> file;
    int line = 1;
};

/// Its text is "file:line: reason".
class Mistake : public std::runtime_error {
public:
    Mistake(const Location& where, const std::string& reason) : std::runtime_error(where.str() + ": " + reason) {}
};

/// Gathers the mistakes of a run from any thread, so that one of them does not hide the others.
class Problems {
public:
    /// Runs a piece of work that a mistake may end.
    template <class Work>
    void attempt(Work&& work) {
        try {
            work();
        } catch (const std::exception& mistake) {
            add(mistake);
        }
    }

    void add(const std::exception& mistake);
    /// In the order of the files and their lines, and each once however many uses of a template ran into it.
    std::vector<std::string> lines() const;
    bool any() const;

private:
    /// By file, then by line number, then by reason.
    struct InReadingOrder {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    mutable std::mutex _mutex;
    std::set<std::string, InReadingOrder> _lines;
};

/// A name as messages show it.
std::string quote(std::string_view name);

}  // namespace pack
