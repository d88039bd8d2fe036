/*
 * Opens the smaller windows around the menu one at a time: settings, the quit question, the
 * chapter card, the lower bar and the tooltip. Each functional test taps nodes by their path and
 * checks the effect on the sound system, the open windows, the navigator or the count of saves.
 * Most work on the configured chapters, so the list must not be empty; the test of the card's
 * dropping items adds a chapter of its own to know where the items lie. The looks tests are
 * repeated for every screen.
 */
#include "display/touch_lock.h"
#include "engine/actions/actions.h"
#include "meta/game_helpers.h"
#include "services/firebase_helper.h"
#include "sound/sound_system.h"
#include "support/windows/window_test.h"
#include "windows/menu/level_view_wnd.h"
#include "windows/menu/lower_bar_wnd.h"
#include "windows/menu/quit_wnd.h"
#include "windows/menu/settings_wnd.h"
#include "windows/menu/tooltip_window.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const ConfChapter& firstChapter() {
    return *GameHelpers::getChapters().front();
}

const ConfLevel* firstLevel() {
    return GameHelpers::getLevels(firstChapter()).front();
}

using Settings = support::WindowTest;

TEST_F(Settings, TheSwitchesShowAndSetTheMuteFlagsWithoutSaving) {
    SoundSystem& sound = SoundSystem::getInstance();
    // Only the effects are muted before the window opens, so the two switches must start out
    // different.
    sound.muteSfx(true);
    show(SettingsWnd::create(nullptr, false));
    EXPECT_TRUE(isShown("sound_switch/toggle_off") && isShown("music_switch/toggle_on"));
    EXPECT_FALSE(isShown("sound_switch/toggle_on") || isShown("music_switch/toggle_off"));

    tap("music_switch");
    EXPECT_TRUE(sound.isMusicMuted() && sound.isSfxMuted());
    tap("sound_switch");
    EXPECT_FALSE(sound.isSfxMuted());
    EXPECT_TRUE(isShown("sound_switch/toggle_on") && isShown("music_switch/toggle_off"));
    // Switching sets the flags in the sound system but must not write a save.
    EXPECT_EQ(saves(), 0);
}

TEST_F(Settings, TheLoginButtonFollowsTheLoginState) {
    show(SettingsWnd::create(nullptr, false));
    EXPECT_FALSE(isShown("btn_end") || isShown("txt_playerid"));
    EXPECT_EQ(text("btn_fb/btn_text"), "LOGIN");
    tap("btn_fb");
    // The tap only asks for a login; the state is changed by hand. The open window picks it up on
    // the next step and changes the button's text.
    host.facebook.loggedIn = true;
    stage.step();
    EXPECT_EQ(text("btn_fb/btn_text"), "LOGOUT");
    tap("btn_fb");
    EXPECT_THAT(host.calls("facebook.log"), ElementsAre("facebook.login()", "facebook.logout()"));
}

TEST_F(Settings, TheReportIsAnEncodedMailDatedWhenTheWindowOpened) {
    // A bare "+" or "&" has a meaning of its own in a mail link, and "&" would cut the body short,
    // so both must arrive percent-encoded.
    FirebaseHelper::setUserId("a+b&c");
    support::drainMainThread();
    // A two-byte Cyrillic letter followed by a byte that is not valid UTF-8. Encoding works byte
    // by byte and gives %D0%9E and %FF, while "~" and "_" pass unchanged.
    host.answers["getDeviceName"] = std::string("О\xFF~_");
    show(SettingsWnd::create(nullptr, false));
    // The time in the report must stay that of opening, so these 100 seconds may not show up in
    // it.
    wait(100);
    tap("btn_report");
    EXPECT_THAT(stage.openedLinks(),
                ElementsAre("mailto:support@example.org?subject=Voskarin.%20Problem%20report&body=---%0A"
                            "Player%20ID%3A%20a%2Bb%26c%0APlatform%3A%20Other%0ADevice%3A%20%D0%9E%FF~_%0AOS%3A%20%0A"
                            "Timestamp%3A%201700000000%0AVersion%3A%200.171%0A"
                            "---%20describe%20your%20problem%20---%0A%0A"));
}

TEST_F(Settings, GivingUpLeadsToTheFailWindow) {
    // Given a level, the window offers giving up in place of the login; with null it is the other
    // way round.
    show(SettingsWnd::create(firstLevel(), false));
    EXPECT_FALSE(isShown("btn_fb"));
    tap("btn_end");
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("FailWindow"));
    EXPECT_THAT(navigator.menus, IsEmpty());
}

TEST_F(Settings, GivingUpABossLevelLeadsStraightToTheMenu) {
    // Giving up a boss level skips the fail window and asks for the menu directly.
    show(SettingsWnd::create(ConfigManager::getInstance().find<ConfLevel>(firstChapter().boss_level), false));
    tap("btn_end");
    settle();
    EXPECT_THAT(openWindows(), IsEmpty());
    EXPECT_THAT(navigator.menus, SizeIs(1));
}

using Quit = support::WindowTest;

TEST_F(Quit, OnlyTheExitButtonRunsTheActionAndOnlyOnce) {
    int exits = 0;
    // The title contains "%s" to show that it is displayed as it is and not used as a format. The
    // empty description and the null first argument leave the text and the icon hidden.
    show(QuitWnd::create(
        nullptr, "100%s?", [&] { ++exits; }, ""));
    EXPECT_EQ(text("txt_title"), "100%s?");
    EXPECT_FALSE(isShown("icon") || isShown("txt_description"));
    tap("close_btn");
    settle();
    EXPECT_EQ(exits, 0);

    show(QuitWnd::create(
        nullptr, "Quit?", [&] { ++exits; }, "So soon?"));
    EXPECT_EQ(text("txt_description"), "So soon?");
    tap("btn_exit");
    // The second tap comes while the window may still be closing and must not run the action
    // again.
    tap("btn_exit");
    settle();
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(openWindows(), IsEmpty());
}

using ChapterCard = support::WindowTest;

TEST_F(ChapterCard, OpensTheMapOnlyForAnOpenChapterInTheMenu) {
    show(LevelViewWnd::create(&firstChapter()));
    // The navigator is not in the menu yet, so even an open chapter's button must do nothing.
    tap("btn_play");
    EXPECT_THAT(openWindows(), ElementsAre("LevelView"));
    stack->removeAllChildren();

    navigator.inMenu = true;
    show(LevelViewWnd::create(GameHelpers::getChapters().back()));
    EXPECT_EQ(text("btn_play/btn_text"), "LOCKED");
    tap("btn_play");
    EXPECT_THAT(openWindows(), ElementsAre("LevelView"));
    stack->removeAllChildren();

    show(LevelViewWnd::create(&firstChapter()));
    tap("btn_play");
    // A second tap must not put a second map on top.
    tap("btn_play");
    EXPECT_THAT(openWindows(), ElementsAre("LevelView", "LevelSelectWindow"));
}

TEST_F(ChapterCard, LocksTouchesOnlyWhileItFadesIn) {
    // Pushed and run for only 0.2 s, so that the fade is still going on when the lock is checked.
    push(LevelViewWnd::create(&firstChapter()));
    stage.run(0.2f);
    EXPECT_TRUE(isTouchLocked());
    // Removing the card in the middle of its fade has to release the lock, or touches would stay
    // blocked for good.
    stack->removeAllChildren();
    stage.step();
    EXPECT_FALSE(isTouchLocked());
}

TEST_F(ChapterCard, DropsItsItemsOneAfterAnother) {
    const ConfChapter& chapter = support::addChapter("@card", 3);
    // Level 1 has two items, level 2 none and level 3 one. The nodes count from 0, so the items
    // are found under item0 and item2.
    support::editConfig<ConfLevel>("@card/1").modifiers = {kGold, kLife};
    support::editConfig<ConfLevel>("@card/3").modifiers = {kGold};
    auto* card = show(LevelViewWnd::create(&chapter));
    const auto heights = [this] {
        return std::vector{node("item0/item_0").getPosition().y, node("item0/item_1").getPosition().y,
                           node("item2/item_0").getPosition().y};
    };
    // Resting heights are read before anything moves; the offsets and the final positions are
    // measured against them.
    const std::vector<float> rest = heights();

    int landings = 0;
    const auto dropIn = [&] { return card->createLevelViewUpdater([&] { ++landings; }); };
    // Two drops in a row are expected to report a single landing.
    card->runAction(engine::sequence(dropIn(), dropIn()));
    // A step of no time puts the items at their starting heights. Each begins 10 higher than the
    // one before, at 20, 30 and 40 above rest, counted across levels.
    stage.step(0);
    EXPECT_THAT(heights(), ElementsAre(rest[0] + 20, rest[1] + 30, rest[2] + 40));
    stage.run(0.2f);
    EXPECT_EQ(landings, 0);
    settle();
    EXPECT_EQ(landings, 1);
    // Moving adds small rounding errors, so heights are compared within 0.01.
    EXPECT_THAT(heights(), testing::Pointwise(testing::FloatNear(0.01f), rest));
}

using LowerBar = support::WindowTest;

TEST_F(LowerBar, SlidesAwayOnceAndBack) {
    auto* bar = show(LowerBarWnd::create());
    const float shown = bar->getPosition().y;
    bar->hide();
    stage.run(0.2f);
    // A second hide during the slide must not carry the bar further than the first one would.
    bar->hide();
    settle();
    EXPECT_NEAR(bar->getPosition().y, 0, 0.01);
    bar->show();
    settle();
    EXPECT_NEAR(bar->getPosition().y, shown, 0.01);
    // Going back closes the bar itself.
    bar->onBackPressed();
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(LowerBar, TheDailyButtonWorksAndWigglesOnlyWithQuests) {
    show(LowerBarWnd::create());
    // Without quests the button opens nothing, so the bar remains the only window.
    tap("btn_daily");
    EXPECT_THAT(openWindows(), SizeIs(1));
    tap("btn_shop");
    // Only one shop may open for the two taps, making two windows with the bar.
    tap("btn_shop");
    EXPECT_THAT(openWindows(), SizeIs(2));
    stack->removeAllChildren();

    // Quests have to exist before the new bar is created, since its button is checked for wiggling
    // at once.
    for (const ConfLevel* level : GameHelpers::getLevels(firstChapter())) win(*level);
    state().getDailyQuestsManager().createNewIfNeed();
    show(LowerBarWnd::create());
    engine::Node& daily = node("btn_daily");
    EXPECT_EQ(daily.getNumberOfRunningActions(), 1);
    tap(daily);
    settle();
    EXPECT_THAT(openWindows(), SizeIs(2));
    EXPECT_EQ(daily.getNumberOfRunningActions(), 0) << "the quests have been looked at";
}

using SideWindowLooks = support::WindowLooksTest;

TEST_P(SideWindowLooks, SettingsInALevel) {
    show(SettingsWnd::create(firstLevel(), false));
    expectPresentable("settings_level");
}

TEST_P(SideWindowLooks, ChapterCard) {
    show(LevelViewWnd::create(&firstChapter()));
    expectPresentable("chapter_card");
}

TEST_P(SideWindowLooks, TooltipAndLowerBar) {
    show(LowerBarWnd::create());
    show(TooltipWindow::create("Match four in a row to make a power that clears a whole line."));
    expectPresentable("tooltip");
    // Closes the tooltip only; the bar beneath must stay open.
    tap("close_btn");
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("LowerBar"));
}

INSTANTIATE_ON_EVERY_SCREEN(SideWindowLooks);

}  // namespace
