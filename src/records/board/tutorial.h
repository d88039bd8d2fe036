// The script of a stage's first play, and the story card shown after a win.
#pragma once

#include "records/base/resource_ref.h"
#include "records/base/reward.h"

namespace game {

struct TutorialChipCoord : MetaBaseStruct {
    uint32_t x = 0;  ///< Column, from the left.
    uint32_t y = 0;  ///< Row, from the bottom.

    KAVREL_RECORD(TutorialChipCoord, MetaBaseStruct, x, y)
};

/// Asks the player for one swap, for one booster, or to close a card.
struct ConfTutorialStep : MetaBaseStruct {
    std::vector<TutorialChipCoord> chip_coords;  ///< The cells that are lit and take touches.
    TutorialChipCoord chip_to_swap_coord;        ///< The cell that the swap must involve; the hint starts there.
    uint32_t booster_use = 0;                    ///< Flag: the step is done by using `booster` on one of its cells.
    uint32_t window_open = 0;                    ///< Flag: the step is a story card, done by closing it.
    std::string title;                           ///< The card's title.
    uint32_t booster = 0;                        ///< The booster lent for a booster step.
    std::string description;                     ///< The card's text, or the hint of a step without a card.
    ResourceRef icon;                            ///< The card's picture; empty: none.
    uint32_t icon_anim = 0;                      ///< Flag: the picture plays.
    std::vector<ConfReward> reward;              ///< Paid when the stage is won.

    KAVREL_RECORD(ConfTutorialStep, MetaBaseStruct, chip_coords, chip_to_swap_coord, booster_use, window_open, title,
                  booster, description, icon, icon_anim, reward)
};

struct ConfTutorial : MetaBaseStruct {
    std::vector<ConfTutorialStep> steps;  ///< Played in order.

    KAVREL_RECORD(ConfTutorial, MetaBaseStruct, steps)
};

/// A story card.
struct LvlWindow : MetaBaseStruct {
    std::string title;        ///< The card's title.
    std::string description;  ///< The card's text.
    ResourceRef icon;         ///< The card's picture; empty: none.
    uint32_t icon_anim = 0;   ///< Flag: the picture plays.

    KAVREL_RECORD(LvlWindow, MetaBaseStruct, title, description, icon, icon_anim)
};

}  // namespace game
