/*
 * Turns a running count of destroyed objects into charges and into a list of modifiers to fire.
 * update() adds the growth since its snapshot to the collected total and to the counters of
 * charge-free modifiers; useChargeModifiers() then spends a charge and those counters. A jewel
 * must be set before either is called.
 */
#include "board/modificator.h"

#include "board/board_host.h"
#include "board/lists.h"
#include "records/economy/jewelry.h"

namespace game {

void Modificator::setProto(const ProtoJewelry* jewel) {
    proto = jewel;
    nextThreshold = proto->condition_modifier.amount;
}

// With an amount of 10 and a bonus of 2, the first charge comes at 8 chips and the threshold moves
// to 18. At 15 chips, 3 are left to count, so the progress is 7 of 8.
uint32_t Modificator::getCollected() const {
    return proto->condition_modifier.amount - getCountToNext();
}

// The bonus must stay below the amount, because the subtraction is unsigned.
uint32_t Modificator::getNeededToActivate() const {
    return proto->condition_modifier.amount - bonus;
}

uint32_t Modificator::getEfficiencyBonus() const {
    uint32_t sum = 0;
    for (const ConfModifier& modifier : proto->modifiers) {
        if (modifier.type == EnumPropertyModifier::ChargeBonus) {
            sum += modifier.amount;
        }
    }
    return sum;
}

void Modificator::update(const KindCounts& statistic) {
    // The statistic must not shrink between updates unless resetStats() is called, or this
    // unsigned difference wraps.
    const auto newlyDestroyed = [&](uint32_t kind) { return statistic[kind] - snapshot[kind]; };

    const std::vector<uint32_t>& colors = proto->condition_modifier.color;
    for (uint32_t color : colors) {
        collected += newlyDestroyed(color);
    }
    // Surplus chips are kept for later: with an amount of 10, a bonus of 2 and 17 chips at once,
    // one charge is earned now and the next update earns another, even with no new chips.
    if (!colors.empty() && collected + bonus >= nextThreshold) {
        ++charges;
        nextThreshold += getNeededToActivate();
    }
    for (const ConfModifier& modifier : proto->modifiers) {
        if (isIgnoreCondition(&modifier)) {
            ignoreCounters[&modifier] += newlyDestroyed(modifier.chip);
        }
    }
    snapshot = statistic;
}

bool Modificator::tryActivate() {
    if (charges <= 0) {
        return false;
    }
    --charges;
    return true;
}

std::vector<Modificator::ChargeModifier> Modificator::useChargeModifiers() {
    // The charge is spent before the loop, even if no modifier ends up firing.
    const bool charged = tryActivate();
    std::vector<ChargeModifier> fired;
    for (const ConfModifier& modifier : proto->modifiers) {
        if (isSpecialCase(&modifier)) {
            continue;
        }
        if (isIgnoreCondition(&modifier) && ignoreCounters[&modifier] != 0) {
            fired.push_back({&modifier, amountForIgnoreConditionModifier(&modifier)});
            // Cleared only after the amount has been worked out, since that calculation reads the
            // counter.
            ignoreCounters[&modifier] = 0;
        } else if (charged) {
            fired.push_back({&modifier, modifier.amount});
        }
    }
    return fired;
}

bool Modificator::isSpecialCase(const ConfModifier* modifier) {
    const ConfModifiers* catalogue = BoardHost::getInstance().getConfModifiers();
    return catalogue && contains(catalogue->special_case, modifier->type);
}

bool Modificator::isIgnoreCondition(const ConfModifier* modifier) {
    const ConfModifiers* catalogue = BoardHost::getInstance().getConfModifiers();
    return catalogue && contains(catalogue->ignore_condition, modifier->type);
}

uint32_t Modificator::amountForIgnoreConditionModifier(const ConfModifier* modifier) const {
    uint32_t amount = modifier->amount;
    if (modifier->type == EnumPropertyModifier::AddScore) {
        // An amount of 10 with a bonus of 25 gains 3 and becomes 13; four counted chips then give
        // 52.
        amount += (amount * bonus + 99) / 100;  // The bonus is a percentage, rounded up.
    }
    const auto counter = ignoreCounters.find(modifier);
    return counter == ignoreCounters.end() ? 0 : amount * counter->second;
}

}  // namespace game
