// A count for each kind of object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

/// Walks in ascending order of kind id. A board has a handful of kinds, so they lie in one array, which keeps its room
/// when it is cleared.
class KindCounts {
public:
    struct Entry {
        uint32_t kind;
        uint32_t count;
    };

    void add(uint32_t kind, uint32_t amount = 1) {
        const size_t at = position(kind);
        if (holds(at, kind)) {
            _entries[at].count += amount;
        } else {
            _entries.insert(_entries.begin() + at, {kind, amount});
        }
    }

    /// 0 for a kind that was never counted.
    uint32_t operator[](uint32_t kind) const {
        const size_t at = position(kind);
        return holds(at, kind) ? _entries[at].count : 0;
    }

    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    // Counting the smaller kinds has no branch to mispredict, which beats a search at this size.
    size_t position(uint32_t kind) const {
        size_t smaller = 0;
        for (const Entry& entry : _entries) {
            smaller += entry.kind < kind;
        }
        return smaller;
    }
    bool holds(size_t at, uint32_t kind) const { return at < _entries.size() && _entries[at].kind == kind; }

    std::vector<Entry> _entries;
};

}  // namespace game
