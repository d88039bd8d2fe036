/*
 * Answers the meta-game's calls by passing them on to the sound system, the asset manager, the
 * touch lock and the saved windows. Beyond that it measures nodes and pictures itself, and turns
 * the restored stack from a counted reference into a bare pointer.
 */
#include "windows/display_presentation.h"

#include "display/assets/asset_factory.h"
#include "display/assets/asset_manager.h"
#include "display/node_utils.h"
#include "display/nodes/stack_node.h"
#include "display/touch_lock.h"
#include "sound/sound_system.h"

namespace game {

bool DisplayPresentation::isMusicMuted() const {
    return SoundSystem::getInstance().isMusicMuted();
}

bool DisplayPresentation::isSfxMuted() const {
    return SoundSystem::getInstance().isSfxMuted();
}

void DisplayPresentation::muteMusic(bool muted) {
    SoundSystem::getInstance().muteMusic(muted);
}

void DisplayPresentation::muteSfx(bool muted) {
    SoundSystem::getInstance().muteSfx(muted);
}

const AssetSymbol* DisplayPresentation::findSymbol(const ResourceRef& picture) const {
    return AssetManager::getInstance().getAssetSymbol(picture);
}

runtime::Size DisplayPresentation::measureFrame(engine::Node& node) const {
    // A node with children is measured by its first child alone, and one without by itself.
    const engine::Node* frame = node.getChildren().empty() ? &node : node.getChildren().front().get();
    return NodeUtils::getBoundingBoxWithChilds(frame).size;
}

runtime::Size DisplayPresentation::measurePicture(const ResourceRef& picture) const {
    EntityNode* node = AssetFactory::create(picture);
    // A picture for which no node can be made gets a default Size.
    return node ? measureFrame(*node) : runtime::Size();
}

void DisplayPresentation::setTouchLock(bool locked) {
    // The qualifier selects the free function; the bare name would find this method and call it
    // without end.
    game::setTouchLock(locked);
}

bool DisplayPresentation::isTouchLocked() const {
    return game::isTouchLocked();
}

void DisplayPresentation::setWindowsToSave(StackNode* stack) {
    SavedWindows::getInstance().setWindowsToSave(stack);
}

void DisplayPresentation::saveWindows() {
    SavedWindows::getInstance().saveWindows();
}

StackNode* DisplayPresentation::restoreWindows() {
    const engine::RefPtr<StackNode> stack = SavedWindows::getInstance().restoreWindows();
    // The local reference ends with this call, so the pointer handed out relies on autorelease()
    // to outlive it.
    return stack ? engine::autorelease(stack) : nullptr;
}

}  // namespace game
