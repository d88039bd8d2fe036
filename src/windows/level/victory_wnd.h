// Closes a won level: the score, the stars popping in, a reward for sharing, and the way on.
#pragma once

#include <deque>
#include <vector>

#include "windows/window.h"

namespace game {

class EffectsEmitter;
struct ConfChapter;
struct ConfLevel;

class VictoryWnd : public Window<VictoryWnd> {
public:
    static constexpr const char* kLinkid = "VictoryWindow";

    /// Creating the window gives back the life that the level cost. `chapter` may be null.
    VictoryWnd(const ConfLevel* level, uint32_t score, uint32_t stars, const ConfChapter* chapter,
               bool fromDailyQuests);

    void onShow() override { showAct(); }
    /// Pops the next star.
    void update(float seconds) override;

    /// Throws a handful of gems from a point of the window.
    void throwStarParticle(float x, float y, engine::Rgb colour);

private:
    static constexpr size_t kStars = 3;

    bool initWindow() override;
    void onShowFinished() override;
    void close() override;

    void burstAt(const engine::Node& star);

    // The ways on
    void btnClose();
    void btnContinue();
    void playNext();

    // Sharing
    void addShareButton();
    void share();
    void animateReward(EntityNode* icon);

    const ConfLevel* _level;
    const ConfChapter* _chapter;
    uint32_t _score;
    uint32_t _stars;
    std::deque<engine::Node*> _starQueue;  ///< The front one is popping, or the next to.
    bool _starBusy = false;
    bool _fromDailyQuests;
    std::vector<EffectsEmitter*> _emitters;  ///< One for each star.
    size_t _nextEmitter = 0;
};

}  // namespace game
