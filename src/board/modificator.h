// The charge of one worn jewel: it counts destroyed chips, and says which of the jewel's modifiers fire.
#pragma once

#include <map>
#include <vector>

#include "board/kind_counts.h"

namespace game {

struct ConfModifier;
struct ProtoJewelry;

/// Everything but setProto() and setBonus() needs a jewel.
class Modificator {
public:
    struct ChargeModifier {
        const ConfModifier* modifier;
        uint32_t amount;
    };

    void setProto(const ProtoJewelry* jewel);
    const ProtoJewelry* getProto() const { return proto; }
    /// Chips fewer per charge, and percent more for a score modifier that needs no charge.
    void setBonus(uint32_t chargeBonus) { bonus = chargeBonus; }

    uint32_t getCountToNext() const { return nextThreshold - collected; }
    /// Progress toward the next charge.
    uint32_t getCollected() const;
    /// Chips per charge.
    uint32_t getNeededToActivate() const;
    /// What the jewel's charge-bonus modifiers add up to.
    uint32_t getEfficiencyBonus() const;

    /// Counts what was destroyed since the last call; earns at most one charge.
    void update(const KindCounts& statistic);
    /// Forgets the statistic of the last update, before a move to another board.
    void resetStats() { snapshot.clear(); }
    /// Spends a charge if there is one.
    bool tryActivate();
    /// Spends at most one charge, and lists what fires now.
    std::vector<ChargeModifier> useChargeModifiers();

    /// It never fires.
    static bool isSpecialCase(const ConfModifier* modifier);
    /// It fires without a charge, once for every destroyed object of its own chip kind.
    static bool isIgnoreCondition(const ConfModifier* modifier);
    uint32_t amountForIgnoreConditionModifier(const ConfModifier* modifier) const;

private:
    const ProtoJewelry* proto = nullptr;
    uint32_t collected = 0;                                  ///< Chips of the jewel's colours destroyed so far.
    KindCounts snapshot;                                     ///< The statistic at the last update.
    std::map<const ConfModifier*, uint32_t> ignoreCounters;  ///< Its chips destroyed since each last fired.
    uint32_t nextThreshold = 0;  ///< What `collected` and `bonus` must reach for the next charge.
    int charges = 0;             ///< Earned and not yet spent.
    uint32_t bonus = 0;
};

}  // namespace game
