// Some of the objects of one cell.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace game {

class ObjectData;

/// The answer to a query of a cell. It allocates only for a stack taller than any that play produces.
class ObjectList {
public:
    using value_type = ObjectData*;
    using const_iterator = ObjectData* const*;

    ObjectList() = default;
    explicit ObjectList(ObjectData* only) { push_back(only); }

    void push_back(ObjectData* object) {
        if (_size < kInPlace) {
            _few[_size] = object;
        } else {
            if (_many.empty()) {
                _many.assign(_few.begin(), _few.end());
            }
            _many.push_back(object);
        }
        ++_size;
    }

    const_iterator begin() const { return _many.empty() ? _few.data() : _many.data(); }
    const_iterator end() const { return begin() + _size; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    ObjectData* front() const { return *begin(); }

private:
    static constexpr size_t kInPlace = 6;

    std::array<ObjectData*, kInPlace> _few{};
    std::vector<ObjectData*> _many;
    size_t _size = 0;
};

}  // namespace game
