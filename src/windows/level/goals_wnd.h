// The card that opens a stage: its goals, and the score for the first star. It closes after a while, or when tapped.
#pragma once

#include <vector>

#include "windows/window.h"

namespace game {

struct ConfEndCondition;

class GoalsWnd : public Window<GoalsWnd> {
public:
    static constexpr const char* kLinkid = "LevelGoalsWindow";

    /// `goalCounts` has the amount of each goal. `onDone` runs once, as the card starts to close.
    GoalsWnd(const ConfEndCondition* endCondition, std::vector<uint32_t> goalCounts, uint32_t stageNumber,
             uint32_t stageCount, Callback onDone);

    void update(float seconds) override;

private:
    void assemble(engine::Node* content) override { assembleUndimmed(content); }
    bool initWindow() override;
    void onShowFinished() override;

    void fillLabels(engine::Node* content);
    size_t countCards() const;
    /// Pops a copy of the prototype into its place in a centred row.
    void dealCard(EntityNode& prototype, size_t index);
    void fillGoals();
    void setGoal(uint32_t objectId, const ResourceRef& icon, uint32_t amount, size_t index);

    const ConfEndCondition* _endCondition;
    std::vector<uint32_t> _goalCounts;
    [[maybe_unused]] uint32_t _stageNumber;  ///< Not shown.
    [[maybe_unused]] uint32_t _stageCount;   ///< Not shown.
    float _elapsed = 0;                      ///< Since the card has dropped in.
    bool _closeRequested = false;
    Callback _onDone;
};

}  // namespace game
