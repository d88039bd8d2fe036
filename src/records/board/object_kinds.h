// The classes by which the board and its view recognise a kind of object.
#pragma once

#include "records/board/object.h"

namespace game {

/// A plain chip. A legend entry's transformations apply to objects of exactly this class.
struct ConfChip : ConfObject {
    KAVREL_RECORD(ConfChip, ConfObject)
};

/// Receives loot when it is put on the board.
struct ConfBox : ConfChip {
    KAVREL_RECORD(ConfBox, ConfChip)
};

/// Takes the hits on its cell alone, and keeps ice out of it.
struct ConfBoulder : ConfChip {
    KAVREL_RECORD(ConfBoulder, ConfChip)
};

/// Scatters sand when it dies; a jewel can damage it.
struct ConfWeed : ConfChip {
    KAVREL_RECORD(ConfWeed, ConfChip)
};

/// Keeps ice out of its cell; a jewel can damage it.
struct ConfChain : ConfChip {
    KAVREL_RECORD(ConfChain, ConfChip)
};

/// Spreads and thickens after a turn in which no ice was hit.
struct ConfIce : ConfChip {
    KAVREL_RECORD(ConfIce, ConfChip)
};

/// Marks an empty place in a layout; it never becomes an object.
struct ConfEmpty : ConfObject {
    KAVREL_RECORD(ConfEmpty, ConfObject)
};

/// Takes its cell out of the board; objects fall past it.
struct ConfHole : ConfObject {
    KAVREL_RECORD(ConfHole, ConfObject)
};

/// A growth: it forms combinations, turns into its next stage in them, and no power hurts it.
struct ConfGrow : ConfObject {
    KAVREL_RECORD(ConfGrow, ConfObject)
};

/// The picture of a portal. The legend says which cells are linked.
struct ConfPortal : ConfObject {
    KAVREL_RECORD(ConfPortal, ConfObject)
};

/// Stands for an object of the kind `chip` that also carries this record's `powers`.
struct ConfComposition : ConfObject {
    uint32_t chip = 0;  ///< The kind that is put on the board.

    KAVREL_RECORD(ConfComposition, ConfObject, chip)
};

// Nothing tests for the classes below: their objects behave as their fields say.

struct ConfMonkey : ConfChip {
    KAVREL_RECORD(ConfMonkey, ConfChip)
};

struct ConfSafe : ConfChip {
    KAVREL_RECORD(ConfSafe, ConfChip)
};

struct ConfLifebuoy : ConfObject {
    KAVREL_RECORD(ConfLifebuoy, ConfObject)
};

struct ConfCleaningCell : ConfObject {
    KAVREL_RECORD(ConfCleaningCell, ConfObject)
};

struct ConfOilCell : ConfObject {
    KAVREL_RECORD(ConfOilCell, ConfObject)
};

struct ConfBottom : ConfObject {
    KAVREL_RECORD(ConfBottom, ConfObject)
};

struct ConfSnow : ConfObject {
    KAVREL_RECORD(ConfSnow, ConfObject)
};

struct ConfWti : ConfObject {
    KAVREL_RECORD(ConfWti, ConfObject)
};

}  // namespace game
