// The offer to go on when the moves have run out: five more for gold, or two for a video. Declining loses the level.
#pragma once

#include <vector>

#include "records/base/cost.h"
#include "records/economy/limits.h"
#include "windows/level/sliding_currency_bar.h"
#include "windows/window.h"

namespace game {

struct ConfEndCondition;
struct ConfLevel;
struct StageGoal;

class MovesEndedWnd : public Window<MovesEndedWnd> {
public:
    static constexpr const char* kLinkid = "MovesEndedWindow";
    /// What the two callbacks are expected to add.
    static constexpr int kVideoMoves = 2;
    static constexpr int kBoughtMoves = 5;

    /// At most one of the callbacks runs, once, and only while the offer is open in the running scene. The counters
    /// say what is left of each goal now, and what was when the stage began.
    MovesEndedWnd(Callback onVideoMoves, Callback onBoughtMoves, const ConfLevel* level,
                  const ConfEndCondition* endCondition, std::vector<uint32_t> goalCounters,
                  std::vector<uint32_t> startCounters, uint32_t stageNumber, uint32_t stageCount,
                  std::vector<StockAmount> loot, uint32_t score, bool fromDailyQuests);

    void onShow() override;
    /// Keeps the video button up to date.
    void update(float seconds) override;

private:
    bool initWindow() override;
    void onShowFinished() override;
    void close() override;

    void fillGoals();
    /// A goal that is met has an empty `counter`. One beyond the last slot is left out.
    void setGoal(const StageGoal& goal, const std::string& counter, size_t index);
    void centreGoals(size_t count);

    LimitId videoLimit() const;
    /// What the video button says in place of its offer; empty while a video can be watched.
    std::string videoObstacle() const;

    void buyMoves();
    void watchVideo();
    void giveUp();

    Callback _onVideoMoves;
    Callback _onBoughtMoves;
    const ConfLevel* _level;
    std::vector<uint32_t> _goalCounters;
    std::vector<uint32_t> _startCounters;
    std::vector<StockAmount> _loot;  ///< Not shown.
    const ConfEndCondition* _endCondition;
    uint32_t _stageNumber;
    [[maybe_unused]] uint32_t _stageCount;  ///< Not shown.
    uint32_t _score;
    SlidingCurrencyBar _currencyBar;
    EntityNode* _videoButton = nullptr;
    bool _videoButtonGreyed = false;
    bool _fromDailyQuests;
};

}  // namespace game
