/*
 * Joins the meta game to the real display and checks what passes between them: sound settings that
 * go into the save, the touch lock, a window stack kept between scenes, and picture sizes used to
 * scale jewels. The fixture installs the display presentation before each test body, so that calls
 * on the game's state reach real sounds, nodes and assets.
 */
#include "windows/display_presentation.h"

#include <gmock/gmock.h>

#include "display/assets/asset_manager.h"
#include "display/nodes/stack_node.h"
#include "display/touch_lock.h"
#include "meta/game_helpers.h"
#include "records/economy/jewelry.h"
#include "sound/sound_system.h"
#include "support/display/libraries.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using namespace support;

struct MetaGameOnScreen : testing::Test, MetaGame {
    // The MetaGame base is constructed before this body runs, so the presentation is installed on
    // a game that is already set up.
    MetaGameOnScreen() { Presentation::install<DisplayPresentation>(); }
};

TEST_F(MetaGameOnScreen, TheSoundSettingsAreSavedAndRestored) {
    SoundSystem& sound = SoundSystem::getInstance();
    sound.muteMusic(true);
    state().save();
    // Both settings are turned round after the save. Muted music and audible effects after the
    // restart can then only come from the saved state.
    sound.muteMusic(false);
    sound.muteSfx(true);

    restart();
    EXPECT_TRUE(sound.isMusicMuted());
    EXPECT_FALSE(sound.isSfxMuted());
}

TEST_F(MetaGameOnScreen, TheGameSetsTheLockThatButtonsRead) {
    state().setTouchLock(true);
    EXPECT_TRUE(isTouchLocked());
}

TEST_F(MetaGameOnScreen, ASavedWindowStackOutlivesItsSceneAndIsRestoredOnce) {
    EntityNode* scene = EntityNode::create();
    // A weak pointer does not keep the stack alive, so it tells later whether something else does.
    engine::WeakPtr<StackNode> stack = StackNode::create();
    scene->addChild(stack.get());
    state().setWindowsToSave(stack.get());
    state().saveWindows();
    // Nothing else holds the scene, and draining the pool releases it. The stack survives only if
    // the game's state took hold of it in time.
    engine::drainPool();

    ASSERT_TRUE(stack);
    const StackNode* restored = state().restoreWindows();
    EXPECT_EQ(restored, stack.get());
    // The first call hands the stack over, so a second one finds nothing.
    EXPECT_EQ(state().restoreWindows(), nullptr);
}

TEST_F(MetaGameOnScreen, JewelsShareTheScaleAtWhichAllFitTheFrame) {
    loadLibraries({"kit"});
    auto& small = addConfig<ProtoJewelry>("@small");
    auto& large = addConfig<ProtoJewelry>("@large");
    small.image = small.crafted_icon = ResourceRef::to("kit", "coin");
    large.crafted_icon = ResourceRef::to("kit", "rays");
    EXPECT_EQ(Stocks::get_asset(small.id), AssetManager::getInstance().getAssetSymbol("kit", "coin"));

    const Presentation& pictures = Presentation::getInstance();
    const float smallSide = pictures.measurePicture(small.crafted_icon).height;
    const float largeSide = pictures.measurePicture(large.crafted_icon).height;
    // The test needs pictures of different heights; with equal ones the two scales below would not
    // differ.
    ASSERT_LT(smallSide, largeSide);

    EntityNode* frame = EntityNode::create();
    frame->setContentSize({500, 48});
    // The frame is wide and only 48 high, so the height decides: a picture 96 high would get a
    // scale of 0.5. With both jewels the taller picture sets the scale for the two.
    EXPECT_FLOAT_EQ(GameHelpers::min_scale_for_jewels(*frame, {small.id}, false), 48 / smallSide);
    EXPECT_FLOAT_EQ(GameHelpers::min_scale_for_jewels(*frame, {large.id, small.id}, false), 48 / largeSide);
    EXPECT_EQ(GameHelpers::min_scale_for_jewels(*frame, {small.id}, true), 1) << "it has no scheme";
}

}  // namespace
}  // namespace game
