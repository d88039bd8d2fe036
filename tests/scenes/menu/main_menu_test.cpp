/*
 * Runs the main menu scene as a whole: its fade-in, daily gift, chapter steps, back key, review
 * prompt and remotely configured events. The fixture shows a real menu scene and points the window
 * stack at it, so that tests can look at open windows, tap buttons and count saves. State that has
 * to survive is checked after a restart. Remote events go in as JSON before the menu is entered,
 * since entering it is what applies them.
 */
#include "scenes/menu/main_menu_scene.h"

#include "meta/game_helpers.h"
#include "records/economy/daily.h"
#include "records/economy/limits.h"
#include "resources/localization.h"
#include "services/firebase_helper.h"
#include "support/kavrel/record_forms.h"
#include "support/windows/window_test.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class MainMenuTest : public testing::Test, public support::WindowScene {
protected:
    // The returned day is dropped: the call is made for its effect on the state, before a test
    // moves the clock on.
    explicit MainMenuTest(support::Screen screen = {}) : WindowScene(screen) { state().getDailyGiftDay(); }
    // Some tests raise this global, so it goes back to zero whatever the test did.
    ~MainMenuTest() override { MAX_PILLARS = 0; }

    MainMenuScene* fadeToMenu(Navigator::MenuStart onStart = nullptr) {
        auto* menu = MainMenuScene::create(std::move(onStart));
        showScene(menu, kSceneFadeSeconds);
        // Each new menu brings its own stack node, so a test that enters twice goes on with the
        // windows of the latest menu.
        stack = menu->getStackNode();
        return menu;
    }

    MainMenuScene* enterMenu() {
        MainMenuScene* menu = fadeToMenu();
        stage.run(2);
        return menu;
    }
};

TEST_F(MainMenuTest, StartsOnlyWhenItHasFadedIn) {
    wait(support::kDay);
    int starts = 0;
    fadeToMenu([&](MainMenu&) { ++starts; });
    // At 1.4 seconds the fade is still under way: the level selection is there, but neither the
    // start callback nor the gift window has come. After 5 more seconds the callback must have run
    // exactly once.
    stage.run(1.4f);
    EXPECT_EQ(starts, 0);
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow"));
    stage.run(5);
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", "DailyGiftWindow"));
    EXPECT_THAT(sounds.paths(), testing::Contains("sound/music/menu.ogg"));
}

TEST_F(MainMenuTest, ADayDueUnderAnOpenCalendarIsStoredButTheOpenOnePaysItsOwnDay) {
    wait(support::kDay);
    enterMenu();
    // Taken after the menu has opened the calendar for the first day due, so that only the saves
    // caused by the next day count.
    const int savesBefore = saves();
    wait(support::kDay);
    stage.step();
    EXPECT_GT(saves(), savesBefore);
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", "DailyGiftWindow"));

    // Rewards are indexed from zero, so at(1) is the second day, the one that the open window was
    // made for.
    const ConfReward& secondDay =
        ConfigManager::getInstance().require<ConfDailyBonus>("@config/daily_bonus").rewards.at(1);
    const uint32_t before = held(secondDay.proto_id);
    tap("btn_get");
    settle();
    EXPECT_EQ(held(secondDay.proto_id), before + secondDay.amount);
    restart();
    EXPECT_EQ(state().getDailyGiftDay(), 0u) << "the third day was counted and saved";
}

TEST_F(MainMenuTest, StepsThroughTheChaptersWithAndWithoutWrapping) {
    MainMenuScene* menu = enterMenu();
    // Calls the given step and returns the chapter that the state holds once everything has come
    // to rest.
    const auto after = [&](void (MainMenuScene::*step)(bool), bool wrap) {
        (menu->*step)(wrap);
        settle();  // The map would write its own page back if it had not followed.
        return state().getCurrentCrystal();
    };
    const auto last = static_cast<uint32_t>(GameHelpers::getChapters().size() - 1);
    // Each line starts where the one before it ended: 0 stays 0, wraps to the last, stays there,
    // wraps to 0, then goes to 1 and back. Reordering the lines changes the expected values.
    EXPECT_EQ(after(&MainMenuScene::decChapter, false), 0u);
    EXPECT_EQ(after(&MainMenuScene::decChapter, true), last);
    EXPECT_EQ(after(&MainMenuScene::incChapter, false), last);
    EXPECT_EQ(after(&MainMenuScene::incChapter, true), 0u);
    EXPECT_EQ(after(&MainMenuScene::incChapter, false), 1u);
    EXPECT_EQ(after(&MainMenuScene::decChapter, false), 0u);
}

TEST_F(MainMenuTest, EachBackKeySavesAndOneQuitWindowEndsTheGame) {
    enterMenu();
    const int savesBefore = saves();
    // Two presses must give two saves but only one quit window.
    for (int press = 0; press < 2; ++press) {
        stage.hitKey(engine::Key::Back);
        settle();
    }
    EXPECT_EQ(saves(), savesBefore + 2);
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", "QuitWindow"));
    tap("btn_exit");
    EXPECT_TRUE(engine::Director::getInstance().isEnding());
}

TEST_F(MainMenuTest, OnlyALivingMenuListensToTheReviewPrompt) {
    enterMenu();
    // The second menu takes the place of the first. If the leaving menu cleared the listener
    // without checking whose it was, the new registration could be lost.
    ReviewListener* second = enterMenu();
    ASSERT_EQ(host.review.getListener(), second);
    second->onRemindLater();
    EXPECT_THAT(host.events(), ElementsAre("review, later, later"));
    engine::Director::getInstance().dropScenes();
    EXPECT_EQ(host.review.getListener(), nullptr);
}

TEST_F(MainMenuTest, TheReviewPromptNeedsTwoOpenPillars) {
    hold(GameHelpers::getChapters()[1]->open_condition.token, 1);
    enterMenu();
    // The second chapter's token is held already, but without the pillar count set below the
    // prompt is not even initialised.
    EXPECT_THAT(host.calls("review."), IsEmpty());
    MAX_PILLARS = 3;
    enterMenu();
    EXPECT_THAT(host.calls("review."), ElementsAre("review.init()", "review.show(false)"));
}

TEST_F(MainMenuTest, CannotStepWithoutItsChapterList) {
    MainMenuScene* menu = enterMenu();
    ConfigMap wrongKind;
    // A record of another type under the chapters' id makes the typed lookup fail. The process
    // must then die with a message that names the config.
    wrongKind[configId("@config/chapters")] = std::make_unique<ConfLimits>();
    ConfigManager::getInstance().endLoadFile(std::move(wrongKind));
    EXPECT_DEATH(menu->incChapter(false), "config '@config/chapters'");
}

class RussianMenu : public MainMenuTest {
protected:
    // The braces build a Screen from the language alone and leave the rest at its defaults.
    RussianMenu() : MainMenuTest({Language::Russian}) {}
};

TEST_F(RussianMenu, NeverOffersTheReviewPrompt) {
    // The same token and pillar count bring up the prompt in the test above, so the language is
    // what makes the difference here. The locale is asserted first, so that a failed switch cannot
    // pass for a result.
    hold(GameHelpers::getChapters()[1]->open_condition.token, 1);
    MAX_PILLARS = 3;
    ASSERT_EQ(LocalizationManager::getInstance().getLocale(), Language::Russian);
    enterMenu();
    EXPECT_THAT(host.calls("review."), IsEmpty());
}

// Builds a Firebase document event by event and hands it to the menu as JSON. The document is the
// fixture's own copy of the default config, so added events do not change the loaded one.
class RemoteEvents : public MainMenuTest {
protected:
    using Kind = EnumTypeFirebaseEvent;

    void addEvent(const char* uuid, const char* pid, Kind::Value kind, std::vector<StockAmount> amounts) {
        ConfFirebaseEvent& event = document.events.emplace_back();
        event.uuid = uuid;
        event.pid = pid;
        event.type_ev = kind;
        event.reward.p = event.reward.p_max = 1;
        // Every amount goes into both the cost and the reward, so one helper serves the kinds that
        // give and those that take.
        for (const StockAmount& amount : amounts) {
            event.cost.items.push_back(amount);
            ConfReward& part = event.reward.all.emplace_back();
            part.p = part.p_max = 1;
            part.proto_id = amount.proto_id;
            part.amount = amount.amount;
        }
    }

    void deliverTo(const std::string& userId) {
        // The user id and the config must both be set before the menu is entered, because the
        // events are applied on the way in.
        FirebaseHelper::setUserId(userId);
        FirebaseHelper::setJsonConfig(support::toJson(document));
        enterMenu();
    }

    ConfFirebase document = ConfigManager::getInstance().require<ConfFirebase>("@config/firebase_default");
};

// Gold goes 0, 100, 70, 65. The first gift pays 100; the second repeats uuid "a" and is ignored;
// "b" is for someone else, and "c" fails because "all" in lower case is not "ALL". The charge of
// 30 is paid, the charge of 500 is more than the 70 left and takes nothing. TakeAway takes what
// there is: all 3 of the material although 10 are asked, and 5 gold.
TEST_F(RemoteEvents, EachKindHasItsEffectOnThoseItIsMeantFor) {
    hold(kMaterial, 3);
    addEvent("a", "ALL", Kind::SilentGift, {{kGold, 100}});
    addEvent("a", "me", Kind::SilentGift, {{kGold, 1000}});
    addEvent("b", "you", Kind::SilentGift, {{kGold, 1000}});
    addEvent("c", "all", Kind::SilentGift, {{kGold, 1000}});
    addEvent("d", "me", Kind::Charge, {{kGold, 30}});
    addEvent("e", "me", Kind::Charge, {{kGold, 500}});
    addEvent("f", "me", Kind::TakeAway, {{kMaterial, 10}, {kGold, 5}});
    addEvent("g", "me", Kind::Unused5, {{kGold, 1}});
    deliverTo("me");

    restart();
    EXPECT_EQ(held(kGold), 65u);
    EXPECT_EQ(held(kMaterial), 0u);
    // An event is marked under the hash of its uuid followed by the user id. Even the kind without
    // an effect is marked, while one meant for another user is not.
    EXPECT_TRUE(check_event_processed(crc28("gme")));
    EXPECT_FALSE(check_event_processed(crc28("bme")));
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow"));
}

TEST_F(RemoteEvents, AGiftShowsEachKnownStockInAWindowOfItsOwn) {
    addEvent("a", "ALL", Kind::Gift, {{kGold, 70}, {configId("@no/such/stock"), 1}, {kMaterial, 2}});
    deliverTo("me");
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", "BuyCompleteWindow", "BuyCompleteWindow"));
    // The last stock lies on top, so the material's 2 is seen first and the gold's 70 after it is
    // closed. The unknown stock between them gets no window.
    EXPECT_EQ(text("txt_gold_amount"), "2");
    tap("btn_get");
    settle();
    EXPECT_EQ(text("txt_gold_amount"), "70");

    // The gold window was never tapped, yet the gold is held after the restart, and entering again
    // does not show the gift a second time.
    enterMenu();
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow"));
    restart();
    EXPECT_EQ(held(kGold), 70u);
    EXPECT_TRUE(check_event_processed(crc28("ame")));
}

TEST_F(RemoteEvents, AnUnknownStockIsLeftOutButItsEventIsMarked) {
    const ConfigId unknown = configId("@no/such/stock");
    addEvent("a", "ALL", Kind::SilentGift, {{unknown, 1}});
    addEvent("b", "ALL", Kind::Charge, {{unknown, 1}});
    addEvent("c", "ALL", Kind::TakeAway, {{unknown, 1}});
    addEvent("d", "ALL", Kind::Gift, {{unknown, 1}});
    deliverTo("me");
    restart();
    // All four kinds must mark their event even though its only stock cannot be found.
    for (const char* key : {"ame", "bme", "cme", "dme"}) EXPECT_TRUE(check_event_processed(crc28(key))) << key;
}

TEST_F(RemoteEvents, WithoutAUserIdNothingIsAppliedOrMarked) {
    addEvent("a", "ALL", Kind::SilentGift, {{kGold, 100}});
    addEvent("b", "", Kind::SilentGift, {{kGold, 100}});
    deliverTo("");
    restart();
    EXPECT_EQ(held(kGold), 0u);
    EXPECT_FALSE(check_event_processed(crc28("a")));
    EXPECT_FALSE(check_event_processed(crc28("b")));
}
}  // namespace
