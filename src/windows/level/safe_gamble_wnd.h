// Pays a chapter's reward for its stars: the player opens one of three gift boxes, and the prize is drawn by weight.
#pragma once

#include "windows/window.h"

namespace game {

class MovieClipNode;
struct ConfChapter;
struct ConfReward;
struct StarsReward;

class SafeGambleWnd : public Window<SafeGambleWnd> {
public:
    static constexpr const char* kLinkid = "SafeGambleWindow";

    /// `rewardIndex` counts the chapter's `srewards` from 0; `create` gives null if there is no such step.
    SafeGambleWnd(const ConfChapter* chapter, uint32_t rewardIndex);

    void deactivateAllSafes();

private:
    bool initWindow() override;

    const StarsReward& milestone() const;
    void prepareSafe(unsigned number);
    void openSafe(MovieClipNode& safe);
    void playOpening(MovieClipNode& safe);
    /// False if the item has no picture or no slot.
    bool flyToSlot(const ConfReward& item, unsigned slotNumber, const engine::Node& safe);

    const ConfChapter* _chapter;
    uint32_t _rewardIndex;
};

}  // namespace game
