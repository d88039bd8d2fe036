// A quick test of whether two objects could make a special swap, for the search of the possible moves.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

class ObjectData;
struct ConfSpecialSwaps;
struct ObjectWithPower;

/// The kinds that the special-swap table names on each side. Most pairs on a board are plain chips that no entry can
/// fit, and this spares the walk of the whole table for them.
class SpecialSwapRoles {
public:
    SpecialSwapRoles() = default;
    explicit SpecialSwapRoles(const ConfSpecialSwaps* table);

    /// False only where no entry can fit the pair, in either order; the table has the last word otherwise.
    bool mayFit(const ObjectData& a, const ObjectData& b) const;

private:
    /// An entry's side fits only an object whose kind it lists, and one with powers where it asks for powers.
    struct Side {
        void add(const ObjectWithPower& matcher);
        bool mayFit(const ObjectData& object) const;

        std::vector<uint32_t> askingNoPower;  ///< Kinds of the sides that ask for no power.
        std::vector<uint32_t> askingAPower;   ///< Kinds of the sides that ask for one of theirs.
    };

    Side _active;
    Side _passive;
};

}  // namespace game
