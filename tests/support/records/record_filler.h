// Fills any record through its field list, so that every class can be tested without knowing its members.
#pragma once

#include <cstdint>

#include "kavrel/record/reflection.h"

namespace support {

/// Gives each number and text a value of its own, and each list some elements.
class RecordFiller {
public:
    void fill(game::RecordRef record);
    /// Every call leaves a number or a text with another value than before.
    void fill(game::ValueRef value);

private:
    void fillList(game::ValueRef list);

    int32_t _next = 1;
    size_t _listDepth = 0;
};

}  // namespace support
