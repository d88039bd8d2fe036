/*
 * Turns a nested reward into a flat list of amounts without touching an inventory. rewardGiven()
 * rolls a reward's chance and reward2item() expands one that passed; they recurse through the
 * nested parts, and all append to the same list.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "kavrel/random.h"
#include "meta/stocks/stocks.h"

namespace game {
namespace {

int64_t roll(int64_t sides) {
    return randomInt<int64_t>(RandomGenerator::General, 1, sides);
}

/// A reward that names no range is a sure one.
bool passesChance(const ConfReward& reward) {
    // A p of 30 with a p_max of 100 passes on a roll of 30 or less. Testing p_max for 0 first also
    // avoids a roll without sides.
    return reward.p_max == 0 || Stocks::mutateProbability(reward) >= roll(reward.p_max);
}

/// The product is rounded up, and is never less than the amount.
uint32_t multiplied(uint32_t amount, float factor) {
    // 3 times 1.5 gives 5; 3 times 0.5 gives 2, which is below the amount, so 3 stays. The caller
    // can therefore subtract the amount without wrapping.
    const double product = std::ceil(factor * static_cast<float>(amount));
    return product > amount ? static_cast<uint32_t>(std::min<double>(product, std::numeric_limits<uint32_t>::max()))
                            : amount;
}

}  // namespace

Stocks::Amounts Stocks::rewardPick(const ConfReward& reward) {
    Amounts picked;
    rewardGiven(reward, picked);
    return picked;
}

void Stocks::rewardGiven(const ConfReward& reward, Amounts& out) {
    if (passesChance(reward)) reward2item(reward, out);
}

void Stocks::reward2item(const ConfReward& reward, Amounts& out) {
    rewardAddedAll(reward, out);
    if (!reward.one_of.empty()) rewardAddedOneOf(reward, out);
    if (reward.proto_id != 0) out.push_back(rewardGetItem(reward));
}

void Stocks::rewardAddedAll(const ConfReward& reward, Amounts& out) {
    for (const ConfReward& part : reward.all) rewardGiven(part, out);
}

void Stocks::rewardAddedOneOf(const ConfReward& reward, Amounts& out) {
    int64_t totalWeight = 0;
    for (const ConfReward& choice : reward.one_of) totalWeight += choice.p;
    if (totalWeight == 0) {
        // The reward may come from the remote document, which must not be able to stop the game.
        KAVREL_ERROR("A reward's one_of has no weight: total_probability != 0");
        return;
    }

    int64_t remainder = roll(totalWeight);
    for (const ConfReward& choice : reward.one_of) {
        // With weights 2 and 3, a roll of 3 leaves 1 after the first choice and -2 after the
        // second, which is taken.
        remainder -= choice.p;
        if (remainder <= 0) {
            // Here p has served as the weight, so the choice skips rewardGiven(), which would roll
            // it again as a chance.
            reward2item(choice, out);
            return;
        }
    }
}

int32_t Stocks::mutateProbability(const ConfReward& reward) {
    return static_cast<int32_t>(reward.p);
}

StockAmount Stocks::rewardGetItem(const ConfReward& reward) {
    return {reward.proto_id, reward.amount};
}

void Stocks::rewardMultiply(Amounts& amounts, float factor, bool keep) {
    if (factor == 1 || keep) return;

    // Iterates over a copy, since push_back may move the list and the new pieces must not be
    // multiplied in turn.
    const Amounts entries = amounts;
    for (const StockAmount& entry : entries) {
        uint32_t extra = multiplied(entry.amount, factor) - entry.amount;
        while (extra > 0) {
            // An entry of 4 with a factor of 2.5 needs 6 more, added as 4 and 2. An entry of 0 has
            // no extra, so the loop can't run forever on empty pieces.
            const uint32_t piece = std::min(extra, entry.amount);
            amounts.push_back({entry.proto_id, piece});
            extra -= piece;
        }
    }
}

}  // namespace game
