// What the board works out about a kind of object, from its class and its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/board/object.h"

namespace game {

/// A fact about a kind that the rules ask for on every turn.
enum class Trait {
    Hole,
    Movable,
    Jumper,
    Physical,
    Bottom,
    Hold,
    HideOther,
    Mortal,
    Combines,  ///< Listed in the rules' `combination_object`.
    Grow,
    Boulder,
    Ice,
    TransformCell,
    HitByNeighbour,
    IgnoresPlainHits,
};

/// A set of traits. An object works out its set when it takes a kind, and a cell keeps the union of its objects' sets.
class Traits {
public:
    Traits() = default;
    explicit Traits(const ConfObject& kind);

    bool has(Trait trait) const { return (_bits & bit(trait)) != 0; }
    void add(Traits other) { _bits |= other._bits; }

private:
    static constexpr uint32_t bit(Trait trait) { return 1u << static_cast<int>(trait); }
    void set(Trait trait, bool on) { _bits |= on ? bit(trait) : 0; }

    uint32_t _bits = 0;
};

/// The kinds with these ids. One that is missing is logged and left out.
std::vector<const ConfObject*> findKinds(const std::vector<uint32_t>& ids);

/// A kind that can stand on the board, and the powers that compositions add to its own.
struct ComposedKind {
    const ConfObject* kind;
    std::vector<uint32_t> powers;
};

/// Follows compositions down to their chip; any other kind stands for itself. Nothing, after a line in the log, when
/// the chip is missing or a composition leads back to itself.
std::optional<ComposedKind> unfoldComposition(const ConfObject& kind);

inline constexpr const char* kThinIceName = "@chip/ice1";
inline constexpr const char* kThickIceName = "@chip/ice2";

}  // namespace game
