// A kind of board object: how it looks, how it behaves and what it counts for.
#pragma once

#include "records/base/color.h"
#include "records/base/proto_stock.h"
#include "records/base/resource_ref.h"
#include "records/board/transforms.h"

namespace game {

/// An object's place in its cell. Higher layers are drawn in front, and a layer holds one physical object.
KAVREL_ENUM(EnumObjectLayer, Layer0, Layer1, Layer2, Layer3, Layer4, Layer5, Layer6, Layer7);

/// How an object's clip plays; the values are those of the clip player's play mode.
KAVREL_ENUM(EnumAnimationType, Loop, StopAtEnd, Rewind);

// clang-format off
KAVREL_ENUM(EnumReactionType,
    None,
    HitByNeighbour,    ///< Takes a hit when a combination forms in a cell beside it.
    IgnoresPlainHits  ///< Only a power, a booster or a transform cell can hit it.
);
// clang-format on

/// Where an object stands when it joins its other half in one cell.
KAVREL_ENUM(EnumPartSide, WherePartnerCameFrom, Left, Right);

/// Two objects are alike when their kinds have the same `id`. Of the transformation, emission and mutation lists only
/// the first element is used.
struct ConfObject : ProtoStock {
    ResourceRef view;                ///< The object's picture, and the icon of a goal that has none of its own.
    ResourceRef select;              ///< Shown over the object while its cell is selected.
    ResourceRef appear_view;         ///< A clip played once before `view` is shown.
    std::vector<uint32_t> particle;  ///< Not read.
    EnumObjectLayer::Value layer = EnumObjectLayer::Layer0;  ///< Drawing order, and the place it fills if `physical`.
    ResourceRef destroy_view;                                ///< A clip played in the object's place when it dies.
    std::string put_view_in_destroy_view;                    ///< The child of that clip that shows a copy of `view`.
    std::vector<uint32_t> destroy_particles;                 ///< Not read.
    uint32_t animation = 0;  ///< Flag: the clip plays; otherwise its frame shows the hit points left.
    EnumAnimationType::Value animation_type = EnumAnimationType::Loop;  ///< What the clip does at its end.
    uint32_t shuffle_anim = 0;                                          ///< Flag: spins away and back during a shuffle.
    uint32_t acceleration = 0;           ///< Flag: the clip advances as the device tilts.
    uint32_t gravity = 0;                ///< Flag: falls, and can be swapped.
    uint32_t jumper = 0;                 ///< Flag: changes places with a random chip after a hit that it survives.
    ConfColor4F color;                   ///< Not read.
    ConfColor4F color_var;               ///< Not read.
    uint32_t is_mortal = 0;              ///< Flag: can be hit.
    std::vector<uint32_t> powers;        ///< The powers that an object of this kind starts with.
    std::string glow_material;           ///< The glow technique of its power marks and power effects.
    ConfColor4F gem_color;               ///< Not read.
    uint32_t score = 0;                  ///< Points for destroying it, before the multipliers.
    uint32_t hp = 0;                     ///< Hits needed to destroy it; 0 counts as 1.
    uint32_t use_frame_for_show_hp = 0;  ///< Not read.
    std::vector<ResourceRef> view_hp;    ///< Not read.
    std::vector<EnumReactionType::Value> reactions;  ///< Which hits reach it.
    uint32_t physical = 0;                           ///< Flag: fills its layer, so that nothing falls into its cell.
    uint32_t bottom = 0;                             ///< Flag: nothing falls or rolls out of its cell.
    std::vector<ConfTransformCell> transform;        ///< Makes its cell a transform cell.
    uint32_t hold = 0;                ///< Flag: pins the other objects of its cell, and takes their hits.
    uint32_t hide_other = 0;          ///< Flag: keeps its cell out of combinations.
    uint32_t is_explosion = 0;        ///< Flag: its death shows the score and the effects of its powers.
    uint32_t die_fall_animation = 0;  ///< Flag: sinks by half a cell while it fades.
    std::string die_sfx;              ///< Path of the sound of its death.
    float die_time_compression = 0;   ///< Speed factor of `destroy_view`.
    ResourceRef small_icon;           ///< Not read.
    std::vector<ConfObjectTransform> grow_transform;  ///< Its next stage, when a combination of growths takes it.
    std::vector<ConfObjectTransform> die_transform;   ///< Applied to the successor that it leaves when it dies.
    uint32_t no_combo = 0;                            ///< Flag: the board's combo is not copied to it.
    std::vector<ConfEmitChip> emit_object;            ///< Makes it an emitter.
    std::vector<ConfMutation> mutate;                 ///< Makes it a mutator.
    uint32_t special_destroy = 0;       ///< Flag: scores and counts only when a transform cell destroys it.
    std::vector<uint32_t> consists_of;  ///< The kinds that it is shown to join with in a swap.
    EnumPartSide::Value part_side = EnumPartSide::WherePartnerCameFrom;  ///< Its side in such a pair.
    uint32_t nothrow = 0;                    ///< Flag: no copy of its picture is thrown off the board when it dies.
    std::vector<uint32_t> brother_in_goals;  ///< Other kinds whose goal it counts for.

    KAVREL_RECORD(ConfObject, ProtoStock, view, select, appear_view, particle, layer, destroy_view,
                  put_view_in_destroy_view, destroy_particles, animation, animation_type, shuffle_anim, acceleration,
                  gravity, jumper, color, color_var, is_mortal, powers, glow_material, gem_color, score, hp,
                  use_frame_for_show_hp, view_hp, reactions, physical, bottom, transform, hold, hide_other,
                  is_explosion, die_fall_animation, die_sfx, die_time_compression, small_icon, grow_transform,
                  die_transform, no_combo, emit_object, mutate, special_destroy, consists_of, part_side, nothrow,
                  brother_in_goals)
};

}  // namespace game
