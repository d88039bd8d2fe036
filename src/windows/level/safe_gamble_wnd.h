// Pays a chapter's reward for its stars: the player opens one of three gift boxes, and the prize is drawn by weight.
#pragma once

#include <optional>
#include <span>

#include "records/economy/chapters.h"
#include "windows/window.h"

namespace game {

class MovieClipNode;

class SafeGambleWnd : public Window<SafeGambleWnd> {
public:
    static constexpr const char* kLinkid = "SafeGambleWindow";

    /// `rewardIndex` counts the chapter's `srewards` from 0; `create` gives null if there is no such step.
    SafeGambleWnd(const ConfChapter* chapter, uint32_t rewardIndex);

    void deactivateAllSafes();

private:
    bool initWindow() override;
    /// The win has counted this reward as paid, so one who quits before opening a box gets it all the same.
    void onExit() override;

    const StarsReward& milestone() const;
    /// Draws the prize and pays it, the first time. No items if the draw names no prize.
    std::span<const ConfReward> claimPrize();
    void prepareSafe(unsigned number);
    void openSafe(MovieClipNode& safe);
    void playOpening(MovieClipNode& safe);
    /// False if the item has no picture or no slot.
    bool flyToSlot(const ConfReward& item, unsigned slotNumber, const engine::Node& safe);

    const ConfChapter* _chapter;
    uint32_t _rewardIndex;
    std::optional<std::span<const ConfReward>> _prize;  ///< Its items, once they have been paid.
};

}  // namespace game
