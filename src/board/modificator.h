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

    void setProto(const ProtoJewelry* proto);
    const ProtoJewelry* getProto() const { return _proto; }
    /// Chips fewer per charge, and percent more for a score modifier that needs no charge.
    void setBonus(uint32_t bonus) { _bonus = bonus; }

    uint32_t getCountToNext() const { return _nextThreshold - _collected; }
    /// Progress toward the next charge.
    uint32_t getCollected() const;
    /// Chips per charge.
    uint32_t getNeededToActivate() const;
    /// What the jewel's charge-bonus modifiers add up to.
    uint32_t getEfficiencyBonus() const;

    /// Counts what was destroyed since the last call; earns at most one charge.
    void update(const KindCounts& statistic);
    /// Forgets the statistic of the last update, before a move to another board.
    void resetStats() { _snapshot.clear(); }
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
    const ProtoJewelry* _proto = nullptr;
    uint32_t _collected = 0;
    KindCounts _snapshot;
    std::map<const ConfModifier*, uint32_t> _ignoreCounters;
    uint32_t _nextThreshold = 0;
    int _charges = 0;
    uint32_t _bonus = 0;
};

}  // namespace game
