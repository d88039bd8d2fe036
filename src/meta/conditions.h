// Whether a chapter, or the daily quests, are open to the player.
#pragma once

namespace game {

struct ConfCondition;

class Conditions {
public:
    /// False while under construction, or while the player lacks the token that the condition names.
    static bool check(const ConfCondition& condition);
};

}  // namespace game
