// The scene between levels: the level map under the currency bar. It also offers the daily gift, applies the remote
// events, and asks whether to quit.
#pragma once

#include "host/plugin_kit.h"
#include "meta/navigator.h"
#include "scenes/kavrel_scene.h"
#include "scenes/menu/chapter_carousel.h"

namespace game {

class LevelSelectWnd;

class MainMenuScene : public KavrelScene<MainMenuScene, AccelerationState::On>, public MainMenu, public ReviewListener {
public:
    /// `onStart` runs once, when the scene has faded in.
    explicit MainMenuScene(Navigator::MenuStart onStart = nullptr);
    ~MainMenuScene() override;

    /// Does nothing until the scene has faded in.
    void update(float seconds) override;

    StackNode* getStackNode() override { return _stack; }
    void incChapter(bool wrap) override;
    /// Makes the previous chapter the current one; before the first comes the last only with `wrap`.
    void decChapter(bool wrap);

    // The answers to the review prompt

    void onRate() override;
    void onDeclineToRate() override;
    void onRemindLater() override;

    // The chapter carousel. It stays empty, and nothing calls these.

    virtual void resetCrystals() { _carousel.resetCrystals(); }
    virtual void switchCrystal() { _carousel.switchCrystal(); }
    virtual float calcPillarMoveAmount() { return _carousel.calcPillarMoveAmount(); }
    virtual bool checkSwitch() { return _carousel.checkSwitch(); }
    virtual void updateArrows() { _carousel.updateArrows(); }
    virtual void updateBadges() { _carousel.updateBadges(); }
    virtual void scrollLock(bool locked) { _scrollLocked = locked; }
    virtual void showRoR() {}
    virtual void hideRoR() {}
    virtual void updateCurrentRor() {}
    virtual void updateRewards() {}
    void onCraftComplete(unsigned) {}

private:
    bool initScene() override;
    void addBackground();
    void addStacks();
    void onEnterTransitionDidFinish() override;
    void onTouchesCancelled(Touches) override;
    void onBackPress() override;
    void turnToChapter(uint32_t index);
    /// Applies the remote events that are meant for this player and still new. In remote_events.cpp.
    void processFirebaseEvents();

    ChapterCarousel _carousel;
    bool _scrollLocked = false;
    StackNode* _stack = nullptr;
    Navigator::MenuStart _onStart;
    bool _started = false;
    engine::WeakPtr<LevelSelectWnd> _levelSelect;
};

/// Whether the remote event of this id has reached the player as often as it may.
bool check_event_processed(uint32_t id);

}  // namespace game
