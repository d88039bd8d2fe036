// Connects the meta-game to the sound system, the asset libraries and the nodes, none of which it can see.
#pragma once

#include "meta/presentation.h"

namespace game {

/// Install it before the save game is loaded, or the saved sound settings are lost.
class DisplayPresentation final : public Presentation {
public:
    bool isMusicMuted() const override;
    bool isSfxMuted() const override;
    void muteMusic(bool muted) override;
    void muteSfx(bool muted) override;

    const AssetSymbol* findSymbol(const ResourceRef& picture) const override;
    runtime::Size measureFrame(engine::Node& node) const override;
    runtime::Size measurePicture(const ResourceRef& picture) const override;

    void setTouchLock(bool locked) override;
    bool isTouchLocked() const override;
    void setWindowsToSave(StackNode* stack) override;
    void saveWindows() override;
    StackNode* restoreWindows() override;
};

}  // namespace game
