// What the meta-game needs of sound and screen, which keep this state themselves.
#pragma once

#include "meta/supplied.h"
#include "runtime/geometry.h"

namespace engine {
class Node;
}

namespace game {

class AssetSymbol;
class StackNode;
struct ResourceRef;

/// The windows provide the real one. Without it the switches are only remembered, and there are no pictures or windows.
class Presentation : public Supplied<Presentation> {
public:
    static std::unique_ptr<Presentation> makeStandIn();

    // The two sound settings, which are saved with the game

    virtual bool isMusicMuted() const = 0;
    virtual bool isSfxMuted() const = 0;
    virtual void muteMusic(bool muted) = 0;
    virtual void muteSfx(bool muted) = 0;

    // Pictures

    /// Null when the symbol is not loaded.
    virtual const AssetSymbol* findSymbol(const ResourceRef& picture) const = 0;
    /// The size, with descendants, of the node's first child; of the node itself when it has none.
    virtual runtime::Size measureFrame(engine::Node& node) const = 0;
    /// The frame of a node built from the picture; empty when the symbol is not loaded.
    virtual runtime::Size measurePicture(const ResourceRef& picture) const = 0;

    // Behind Game's members of the same names

    virtual void setTouchLock(bool locked) = 0;
    virtual bool isTouchLocked() const = 0;
    virtual void setWindowsToSave(StackNode* stack) = 0;
    virtual void saveWindows() = 0;
    virtual StackNode* restoreWindows() = 0;
};

}  // namespace game
