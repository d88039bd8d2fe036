// What each symbol of a stage's map puts in a cell.
#pragma once

#include "records/board/generators.h"

namespace game {

/// One of the alternative contents of a symbol's cells.
struct ConfStackVariation : MetaBaseStruct {
    std::vector<uint32_t> stack;     ///< Object kinds, in the order they are put in the cell.
    std::vector<ConfRandom> random;  ///< Placeholders put in after them; one without candidates is left out.

    KAVREL_RECORD(ConfStackVariation, MetaBaseStruct, stack, random)
};

/// One end of a portal. Every entrance leads to every exit with the same `uid`.
struct ConfPortalLink : MetaBaseStruct {
    uint32_t is_entrance = 0;  ///< Flag: an entrance; otherwise an exit.
    uint32_t uid = 0;          ///< 0: no portal.

    KAVREL_RECORD(ConfPortalLink, MetaBaseStruct, is_entrance, uid)
};

struct ConfLegend : MetaBaseStruct {
    std::string parent;  ///< A symbol whose contents follow this one's; empty: none.
    std::string symbol;  ///< Its text in the map. A later entry with the same symbol replaces this one.
    std::vector<ConfStackVariation> stacks;      ///< One is drawn per board, for all the symbol's cells.
    std::vector<ConfObjectTransform> transform;  ///< Applied to the plain chips of those cells.
    std::vector<ConfGenerator> generators;       ///< Placed on those cells.
    ConfPortalLink portal;                       ///< Without a `uid`, the nearest ancestor's portal is used.

    KAVREL_RECORD(ConfLegend, MetaBaseStruct, parent, symbol, stacks, transform, generators, portal)
};

}  // namespace game
