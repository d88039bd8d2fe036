// A power: what an object does to the board the first time it is hit.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/particle.h"
#include "records/base/resource_ref.h"
#include "records/board/transforms.h"

namespace game {

// clang-format off
KAVREL_ENUM(EnumPowerAction,
    None,
    TransformAlike,  ///< Transforms the other physical objects of the carrier's kind.
    HitAlike,        ///< Hits every cell that holds the carrier's kind.
    HitBoard,        ///< Hits every cell, in a spiral.
    HitCommonest,    ///< Hits every cell that holds the commonest chip kind.
    TransformSelf   ///< Queues a transformation of the carrier.
);
// clang-format on

KAVREL_ENUM(EnumPowerEffect, None, Special);

/// A straight run of cells that a power strikes.
struct ConfLine : MetaBaseStruct {
    int32_t x = 0;         ///< Column step from one cell to the next.
    int32_t y = 0;         ///< Row step.
    int32_t length = 0;    ///< Cells struck; 0 or less runs to the board's edge.
    int32_t offset_x = 0;  ///< Column of the first cell, relative to the carrier.
    int32_t offset_y = 0;  ///< Row of the first cell, likewise.

    KAVREL_RECORD(ConfLine, MetaBaseStruct, x, y, length, offset_x, offset_y)
};

/// Firing runs the action, then the blast, then the lines.
struct ConfPower : ConfBase {
    float radius = 0;                                       ///< Reach of the blast in cells; 0 or less: no blast.
    std::vector<ConfLine> line;                             ///< They advance together, a cell at a time.
    ResourceRef on_chip_rref;                               ///< Drawn over the carrier.
    ResourceRef under_chip_rref;                            ///< Drawn under the carrier.
    EnumPowerAction::Value action = EnumPowerAction::None;  ///< What it does across the board.
    std::vector<ConfObjectTransform> transform;             ///< The first is what a transforming action applies.
    std::vector<ConfObjectTransform> transform_random;      ///< Drawn from for each object when `transform` is empty.
    uint32_t transform_random_fix_power_collision = 0;      ///< Not read.
    EnumPowerEffect::Value special_effect = EnumPowerEffect::None;  ///< Not read.
    std::vector<ConfParticle> on_chip_particle;                     ///< Not read.
    ResourceRef destroy_rref;                                       ///< Not read.
    std::vector<ConfParticle> destroy_particle;                     ///< Not read.
    float under_scale = 0;                                          ///< Scale of the picture under the carrier.
    uint32_t use_material = 0;                                      ///< Flag: both pictures glow.
    uint32_t drop_score = 0;       ///< Flag: the carrier scores nothing, counts for no goal and gains no bonus.
    uint32_t like_a_virus = 0;     ///< Flag: the carrier's powers pass to the chips it is combined with.
    uint32_t shoot_after_win = 0;  ///< Flag: the carrier goes off by itself at the end of a won stage.

    KAVREL_RECORD(ConfPower, ConfBase, radius, line, on_chip_rref, under_chip_rref, action, transform, transform_random,
                  transform_random_fix_power_collision, special_effect, on_chip_particle, destroy_rref,
                  destroy_particle, under_scale, use_material, drop_score, like_a_virus, shoot_after_win)
};

}  // namespace game
