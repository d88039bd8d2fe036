/*
 * Condenses records into forms that the board can use directly. The constructor of the trait set
 * reads a kind's class, fields, reactions and the board rules once, so later questions are single
 * bit tests. The two lookups resolve ids through the configuration manager and cope with ids that
 * find nothing.
 */
#include "board/kinds.h"

#include "board/lists.h"
#include "board/rule.h"
#include "kavrel/log.h"
#include "records/board/object_kinds.h"
#include "resources/config_manager.h"

namespace game {

Traits::Traits(const ConfObject& kind) {
    set(Trait::Hole, kind.is<ConfHole>());
    set(Trait::Movable, kind.gravity);
    set(Trait::Jumper, kind.jumper);
    set(Trait::Physical, kind.physical);
    set(Trait::Bottom, kind.bottom);
    set(Trait::Hold, kind.hold);
    set(Trait::HideOther, kind.hide_other);
    set(Trait::Mortal, kind.is_mortal);
    set(Trait::Combines, contains(boardRules().combination_object, kind.id));
    set(Trait::Grow, kind.isExactly<ConfGrow>());
    set(Trait::Boulder, kind.is<ConfBoulder>());
    set(Trait::Ice, kind.isExactly<ConfIce>());
    set(Trait::TransformCell, !kind.transform.empty());
    set(Trait::HitByNeighbour, contains(kind.reactions, EnumReactionType::HitByNeighbour));
    set(Trait::IgnoresPlainHits, contains(kind.reactions, EnumReactionType::IgnoresPlainHits));
}

// Keeps the order and any duplicates of the ids. The result can be shorter than the input, so the
// two must not be matched by index.
std::vector<const ConfObject*> findKinds(const std::vector<uint32_t>& ids) {
    std::vector<const ConfObject*> kinds;
    kinds.reserve(ids.size());
    for (uint32_t id : ids) {
        if (const auto* kind = ConfigManager::getInstance().expect<ConfObject>(id)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

std::optional<ComposedKind> unfoldComposition(const ConfObject& kind) {
    ComposedKind result{&kind, {}};
    std::vector<const ConfComposition*> passed;
    while (const auto* composition = recordCast<ConfComposition>(result.kind)) {
        // Without this check, a ring of compositions would keep the loop running for good.
        if (contains(passed, composition)) {
            KAVREL_ERROR("Composition '%s' leads back to itself", composition->strid.c_str());
            return std::nullopt;
        }
        passed.push_back(composition);
        // Inner powers go in front of outer ones: if A adds {1} and its chip B adds {2}, the
        // result is {2, 1}. The final chip's own powers are not included.
        result.powers.insert(result.powers.begin(), composition->powers.begin(), composition->powers.end());
        result.kind = ConfigManager::getInstance().expect<ConfObject>(composition->chip);
        if (!result.kind) {
            return std::nullopt;
        }
    }
    return result;
}

}  // namespace game
