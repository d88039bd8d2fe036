/*
 * Keeps the mute switches and the touch lock as plain flags, so a getter returns what was last
 * set, while lookups of pictures and windows come back empty.
 */
#include "meta/presentation.h"

namespace game {
namespace {

class NoPresentation final : public Presentation {
public:
    bool isMusicMuted() const override { return _musicMuted; }
    bool isSfxMuted() const override { return _sfxMuted; }
    void muteMusic(bool muted) override { _musicMuted = muted; }
    void muteSfx(bool muted) override { _sfxMuted = muted; }

    const AssetSymbol* findSymbol(const ResourceRef&) const override { return nullptr; }
    runtime::Size measureFrame(engine::Node&) const override { return {}; }
    runtime::Size measurePicture(const ResourceRef&) const override { return {}; }

    // A flag and not a count: one unlock undoes any number of locks.
    void setTouchLock(bool locked) override { _touchLocked = locked; }
    bool isTouchLocked() const override { return _touchLocked; }
    void setWindowsToSave(StackNode*) override {}
    void saveWindows() override {}
    // Null even after saveWindows(), since no stack is kept.
    StackNode* restoreWindows() override { return nullptr; }

private:
    bool _musicMuted = false;
    bool _sfxMuted = false;
    bool _touchLocked = false;
};

}  // namespace

std::unique_ptr<Presentation> Presentation::makeStandIn() {
    return std::make_unique<NoPresentation>();
}

}  // namespace game
