// The small values that the board's operations take, keep and return.
#pragma once

#include <vector>

#include "board/object_ref.h"

namespace game {

class CellData;
struct ConfObject;
struct ConfObjectTransform;
struct ConfSpecialSwap;

/// A swap that would do something.
struct Move {
    CellData* from = nullptr;
    CellData* to = nullptr;
    std::vector<CellData*> cells;  ///< The other cells of the lines that it completes; empty for a special swap.
    int weight = 0;                ///< More for longer lines, for powers and for goals.
};

/// The player's swap, until the turn has charged it or taken it back.
struct LastSwap {
    CellData* first = nullptr;
    CellData* second = nullptr;
    bool forced = false;  ///< By the swap booster.

    void set(CellData* a, CellData* b) { *this = {a, b, false}; }
    void clear() { *this = {}; }
    bool empty() const { return first == nullptr; }
    /// Such a swap either costs a move or is taken back.
    bool isOrdinary() const { return !empty() && !forced; }
};

/// An entry of the special-swap table, with the objects in its two roles.
struct SpecialSwap {
    ObjectData* active = nullptr;
    ObjectData* passive = nullptr;
    const ConfSpecialSwap* conf = nullptr;

    bool empty() const { return active == nullptr; }
};

/// A queued transformation, with the cell and the kind that the object had when it was queued.
struct ObjectTransform {
    CellData* cell = nullptr;
    ObjectRef object;
    const ConfObject* kind = nullptr;
    const ConfObjectTransform* transformation = nullptr;  ///< Null: back to the object's last stored state.
};

/// All but a plain hit reach an object that ignores plain hits; so does any hit by a power.
enum class Hit {
    Plain,
    ByBooster,
    Forced,  ///< By a transform cell: the only death of a `special_destroy` object that counts.
};

}  // namespace game
